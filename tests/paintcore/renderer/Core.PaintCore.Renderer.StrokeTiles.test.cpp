#include "paintcore/renderer/Core.PaintCore.Renderer.StrokeTiles.h"

#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr int32_t StrokeLayerWidth = 150, StrokeLayerHeight = 130;

// Runs of bands of rows read and written on the pool through the stroke's tiles, against the
// tile manager's own reads and another owner sharing the layer's tiles.
class PaintCoreRendererStrokeTilesStress : public TEngineTest {
protected:
  static std::shared_ptr<TZTKTileManager> NoisyLayer(TZTKColorFormat format, int32_t width = StrokeLayerWidth,
                                                     int32_t height = StrokeLayerHeight) {
    auto layer = std::make_shared<TZTKTileManager>(width, height, format);
    std::vector<uint8_t> noise(std::size_t(width) * std::size_t(height) * std::size_t(layer->Bpp()));
    uint32_t seed = 5;
    for (uint8_t& b : noise) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    layer->WriteTileData(0, 0, width - 1, height - 1, noise.data(), width * layer->Bpp());
    return layer;
  }
  static TRect Whole(const TZTKTileManager& tiles) { return {0, 0, tiles.Width(), tiles.Height()}; }
  static std::vector<uint8_t> ReadArea(TZTKTileManager& tiles, const TRect& r) {
    std::vector<uint8_t> data(std::size_t(r.Width()) * std::size_t(r.Height()) * std::size_t(tiles.Bpp()));
    tiles.ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, data.data(), int32_t(r.Width()) * tiles.Bpp());
    return data;
  }
  // Flips the pixels of area inside the layer in pixels, all of the layer's.
  static void Flip(std::vector<uint8_t>& pixels, const TZTKTileManager& tiles, const TRect& area, uint8_t with) {
    const TRect inside = IntersectRect(area, Whole(tiles));
    const int32_t bpp = tiles.Bpp();
    for (int32_t y = inside.Top; y < inside.Bottom; ++y)
      for (int32_t x = inside.Left * bpp; x < inside.Right * bpp; ++x)
        pixels[std::size_t(y) * std::size_t(tiles.Width() * bpp) + std::size_t(x)] ^= with;
  }
  // Reads, flips and writes the area's rows in bands of bandRows on the pool, in the run begun.
  static void FlipBands(TPaintCoreRendererStrokeTiles& tiles, int32_t bpp, const TRect& area, int64_t bandRows,
                        uint8_t with) {
    const int32_t stride = int32_t(area.Width()) * bpp;
    ZTKRunRanges(area.Height(), bandRows, [&](int64_t first, int64_t last) {
      const TRect band{area.Left, area.Top + int32_t(first), area.Right, area.Top + int32_t(last)};
      std::vector<uint8_t> rows(std::size_t(stride) * std::size_t(band.Height()));
      tiles.Read(band, rows.data(), stride);
      for (uint8_t& b : rows) b ^= with;
      tiles.Write(band, rows.data(), stride);
    });
  }
  static void FlipRun(TPaintCoreRendererStrokeTiles& tiles, const std::shared_ptr<TZTKTileManager>& manager,
                      const TRect& area, int64_t bandRows = 7) {
    tiles.Begin(manager);
    FlipBands(tiles, manager->Bpp(), area, bandRows, 0x5A);
    tiles.End();
  }
  static std::vector<uint32_t> RefCounts(TZTKTileManager& tiles) {
    std::vector<uint32_t> counts;
    for (int32_t n = 0; n < tiles.NrTiles(); ++n) counts.push_back(tiles.GetTile(n, {})->RefCount());
    return counts;
  }
};

// Areas inside a tile, across tile edges, against the layer's partial last tiles and partly
// outside the layer, in 8 and 16 bits, the tiles the layer's own or shared with a saved copy:
// what is read is the layer's, what is written lands in the area alone, and the saved copy
// keeps the old pixels.
TEST_F(PaintCoreRendererStrokeTilesStress, AreasRoundTripInEveryFormat) {
  const TRect areas[] = {{3, 5, 40, 60},
                         {10, 20, 140, 110},
                         {63, 63, 65, 65},
                         {100, 90, StrokeLayerWidth, StrokeLayerHeight},
                         {0, 0, StrokeLayerWidth, StrokeLayerHeight},
                         {120, 100, StrokeLayerWidth + 20, StrokeLayerHeight + 30}};
  for (const TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16})
    for (const bool shared : {false, true})
      for (const TRect& area : areas)
        for (const int64_t bandRows : {1, 9, 1000}) {
          SCOPED_TRACE(testing::Message() << int(format) << (shared ? " shared, " : ", ") << area.Left << ","
                                          << area.Top << "," << area.Right << "," << area.Bottom << " in bands of "
                                          << bandRows);
          const std::shared_ptr<TZTKTileManager> manager = NoisyLayer(format);
          TZTKTileManager& layer = *manager;
          const std::vector<uint8_t> before = ReadArea(layer, Whole(layer));
          TZTKTileManager saved(StrokeLayerWidth, StrokeLayerHeight, format);
          if (shared) saved.MapTiles(layer, 0, 0, StrokeLayerWidth, StrokeLayerHeight, false);
          const std::vector<uint32_t> counts = RefCounts(layer);
          TPaintCoreRendererStrokeTiles tiles;
          FlipRun(tiles, manager, area, bandRows);
          std::vector<uint8_t> expected = before;
          Flip(expected, layer, area, 0x5A);
          EXPECT_TRUE(ReadArea(layer, Whole(layer)) == expected);
          if (shared) {
            EXPECT_TRUE(ReadArea(saved, Whole(saved)) == before);
          }
          tiles.Release();
          EXPECT_EQ(tiles.HeldCount(), 0);
          EXPECT_EQ(RefCounts(layer), counts);
        }
}

// A tile shared with a saved copy (the undo recorder's, or a layer copy sharing the slot
// table) gets a copy of all its rows when a run first writes it: a later run reads the rows
// the first did not write as they were, and the saved copy keeps the old pixels.
TEST_F(PaintCoreRendererStrokeTilesStress, AReplacedTileHoldsEveryRow) {
  enum class TSaved { Recorder, LayerCopy };
  // Rows inside the first tile row, across every tile column.
  const TRect written{10, 30, 140, 40};
  const TRect row{0, 0, StrokeLayerWidth, 64};
  for (const TSaved how : {TSaved::Recorder, TSaved::LayerCopy}) {
    SCOPED_TRACE(how == TSaved::Recorder ? "recorder" : "layer copy");
    const std::shared_ptr<TZTKTileManager> manager = NoisyLayer(TZTKColorFormat::RGBA16);
    TZTKTileManager& layer = *manager;
    const int32_t bpp = layer.Bpp();
    const std::vector<uint8_t> before = ReadArea(layer, Whole(layer));
    std::unique_ptr<TZTKTileManager> saved;
    if (how == TSaved::Recorder) {
      saved = std::make_unique<TZTKTileManager>(StrokeLayerWidth, StrokeLayerHeight, TZTKColorFormat::RGBA16);
      saved->MapTiles(layer, 0, 0, StrokeLayerWidth, StrokeLayerHeight, false);
    } else {
      ASSERT_TRUE(layer.FillEverySlot());
      saved = std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{layer});
    }
    TPaintCoreRendererStrokeTiles tiles;
    tiles.Begin(manager);
    const std::vector<uint8_t> painted(std::size_t(written.Width()) * std::size_t(written.Height()) * bpp, 0x33);
    tiles.Write(written, painted.data(), int32_t(written.Width()) * bpp);
    tiles.End();
    tiles.Begin(manager);
    EXPECT_EQ(tiles.HeldCount(), 3);
    std::vector<uint8_t> read(std::size_t(row.Width()) * std::size_t(row.Height()) * bpp);
    tiles.Read(row, read.data(), int32_t(row.Width()) * bpp);
    tiles.End();
    std::vector<uint8_t> expected = before;
    for (int32_t y = written.Top; y < written.Bottom; ++y)
      std::fill_n(expected.begin() + (std::ptrdiff_t(y) * StrokeLayerWidth + written.Left) * bpp,
                  written.Width() * bpp, uint8_t(0x33));
    EXPECT_TRUE(read == std::vector<uint8_t>(expected.begin(), expected.begin() + std::ptrdiff_t(read.size())));
    tiles.Release();
    EXPECT_TRUE(ReadArea(layer, Whole(layer)) == expected);
    EXPECT_TRUE(ReadArea(*saved, Whole(*saved)) == before);
  }
}

// The tiles a run took stay held for the next while they are still the layer's own: a reader
// copying tiles between runs, another tile put into a slot, a copy sharing the slot table or
// a run on another layer gives them back (only the copied ones, for the first), so that the
// layer gets the next run's pixels and the other owner keeps its own. Release gives back
// every lock.
TEST_F(PaintCoreRendererStrokeTilesStress, TilesStayHeldFromRunToRunWhileTheyAreTheLayersOwn) {
  enum class TBetween { Nothing, ReaderCopies, OtherTile, SharedSlots, OtherLayer };
  const struct {
    const char* Name;
    TBetween Between;
    int32_t Kept;
  } cases[] = {{"nothing between", TBetween::Nothing, 6},
               {"a reader copies the first tile", TBetween::ReaderCopies, 5},
               {"another tile put into a slot", TBetween::OtherTile, 0},
               {"a copy shares the slot table", TBetween::SharedSlots, 0},
               {"a run on another layer", TBetween::OtherLayer, 0}};
  // Six tiles, then partly beside them.
  const TRect first{10, 20, 140, 110}, next{70, 40, StrokeLayerWidth, StrokeLayerHeight};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::shared_ptr<TZTKTileManager> manager = NoisyLayer(TZTKColorFormat::RGBA8);
    TZTKTileManager& layer = *manager;
    const std::vector<uint32_t> counts = RefCounts(layer);
    TPaintCoreRendererStrokeTiles tiles;
    FlipRun(tiles, manager, first);
    EXPECT_EQ(tiles.HeldCount(), 6);
    auto other = std::make_shared<TZTKTileManager>(StrokeLayerWidth, StrokeLayerHeight, TZTKColorFormat::RGBA8);
    std::shared_ptr<TZTKTileManager> painted = manager;
    switch (c.Between) {
      case TBetween::Nothing: break;
      case TBetween::ReaderCopies: other->MapTiles(layer, 0, 0, 64, 64, false); break;
      case TBetween::OtherTile: {
        const std::vector<uint8_t> gray(std::size_t(StrokeLayerWidth) * StrokeLayerHeight * 4, 0x11);
        other->WriteTileData(0, 0, StrokeLayerWidth - 1, StrokeLayerHeight - 1, gray.data(), StrokeLayerWidth * 4);
        const TZTKTileLock lock(*other, 1, {TZTKGetTileOption::Read});
        layer.MapTile(1, lock.Tile());
        break;
      }
      case TBetween::SharedSlots:
        ASSERT_TRUE(layer.FillEverySlot());
        other = std::make_shared<TZTKTileManager>(TZTKShareSlotsOf{layer});
        break;
      case TBetween::OtherLayer: painted = other; break;
    }
    const std::vector<uint8_t> layers = ReadArea(layer, Whole(layer));
    std::vector<uint8_t> expected = ReadArea(*painted, Whole(*painted));
    const std::vector<uint8_t> others = ReadArea(*other, Whole(*other));
    const uint64_t changes = painted->PixelChanges();
    tiles.Begin(painted);
    EXPECT_EQ(tiles.HeldCount(), c.Kept);
    // Held tiles are written without a lock each: the run counts one change for them all.
    EXPECT_EQ(painted->PixelChanges(), changes + (c.Kept > 0 ? 1 : 0));
    if (c.Between == TBetween::OtherLayer) {
      EXPECT_EQ(RefCounts(layer), counts);
    }
    FlipBands(tiles, 4, next, 5, 0x5A);
    tiles.End();
    Flip(expected, *painted, next, 0x5A);
    EXPECT_TRUE(ReadArea(*painted, Whole(*painted)) == expected);
    if (c.Between != TBetween::OtherLayer) {
      EXPECT_TRUE(ReadArea(*other, Whole(*other)) == others);
    } else {
      EXPECT_TRUE(ReadArea(layer, Whole(layer)) == layers);
    }
    tiles.Release();
    EXPECT_EQ(tiles.HeldCount(), 0);
    EXPECT_EQ(RefCounts(layer), counts);
  }
}

// A tile that cannot be had (its fill fails) raises from the band that takes it and leaves its
// slot to be taken again, with nothing locked: a later run writes it, and Release gives back
// every lock.
TEST_F(PaintCoreRendererStrokeTilesStress, ATileThatCannotBeHadIsTakenAgainLater) {
  const TRect area{10, 20, 140, 110};
  const int32_t stride = int32_t(area.Width()) * 4;
  const auto manager = std::make_shared<TZTKTileManager>(StrokeLayerWidth, StrokeLayerHeight, TZTKColorFormat::RGBA8);
  TZTKTileManager& layer = *manager;
  std::atomic<bool> fail{true};
  layer.SetOnValidateTile([&fail](TZTKTileManager& tiles, pZTKTile tile, void*) {
    if (tiles.FindTile(tile) == 4 && fail.exchange(false)) throw EVelmiraError("cannot fill");
    std::fill(tile->Data, tile->Data + tile->Size, uint8_t(7));
  });
  const std::vector<uint32_t> counts = RefCounts(layer);
  TPaintCoreRendererStrokeTiles tiles;
  for (const uint8_t value : {0x33, 0x44}) {
    const std::vector<uint8_t> painted(std::size_t(stride) * std::size_t(area.Height()), value);
    tiles.Begin(manager);
    const QString error = ErrorOf([&] {
      ZTKRunRanges(area.Height(), 5, [&](int64_t first, int64_t last) {
        const TRect band{area.Left, area.Top + int32_t(first), area.Right, area.Top + int32_t(last)};
        tiles.Write(band, painted.data() + first * stride, stride);
      });
    });
    tiles.End();
    EXPECT_EQ(error, value == 0x33 ? QStringLiteral("cannot fill") : QString());
  }
  std::vector<uint8_t> expected(std::size_t(StrokeLayerWidth) * StrokeLayerHeight * 4, 7);
  for (int32_t y = area.Top; y < area.Bottom; ++y)
    std::fill_n(expected.begin() + (std::ptrdiff_t(y) * StrokeLayerWidth + area.Left) * 4, stride, uint8_t(0x44));
  EXPECT_TRUE(ReadArea(layer, Whole(layer)) == expected);
  tiles.Release();
  EXPECT_EQ(RefCounts(layer), counts);
}

// Passes in flight at once: the pool's threads read and write blocks of a few rows of two
// passes, so that many threads take the same shared tiles at once. Between
// runs the recorder saves the layer again, so that every run replaces its tiles anew, or
// nothing happens, so that the next run writes through the tiles held.
TEST_F(PaintCoreRendererStrokeTilesStress, ThreadsShareTilesAcrossPassesInFlight) {
  const int32_t width = 330, height = 270;
  const std::shared_ptr<TZTKTileManager> manager = NoisyLayer(TZTKColorFormat::RGBA8, width, height);
  TZTKTileManager& layer = *manager;
  const TRect whole = Whole(layer);
  const std::vector<uint32_t> counts = RefCounts(layer);
  std::vector<uint8_t> expected = ReadArea(layer, whole);
  const TRect passes[][2] = {{{5, 3, 320, 260}, {0, 0, width, height}},
                             {{100, 60, 250, 200}, {30, 10, 300, 128}},
                             {{0, 64, width, 192}, {1, 1, 2, 269}}};
  constexpr int32_t BandRows = 3;
  TPaintCoreRendererStrokeTiles tiles;
  for (int32_t run = 0; run < 6; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    TZTKTileManager saved(width, height, TZTKColorFormat::RGBA8);
    if (run % 2 == 0) saved.MapTiles(layer, 0, 0, width, height, false);
    const std::vector<uint8_t> before = ReadArea(layer, whole);
    const TRect(&pass)[2] = passes[run % 3];
    const uint8_t with[2] = {uint8_t(0x11 * (run + 1)), uint8_t(0x0F + run)};
    tiles.Begin(manager);
    // Each block of rows of the first pass, then of the second, on one thread, as the helper
    // that owns the block runs them; other threads meanwhile run other blocks of either pass.
    ZTKRunRanges((height + BandRows - 1) / BandRows, 1, [&](int64_t block, int64_t) {
      for (int32_t p = 0; p < 2; ++p) {
        const TRect& area = pass[p];
        const int32_t top = std::max(area.Top, int32_t(block) * BandRows);
        const int32_t bottom = std::min(area.Bottom, int32_t(block + 1) * BandRows);
        if (top >= bottom) continue;
        const TRect band{area.Left, top, area.Right, bottom};
        const int32_t stride = int32_t(band.Width()) * 4;
        std::vector<uint8_t> rows(std::size_t(stride) * std::size_t(band.Height()));
        tiles.Read(band, rows.data(), stride);
        for (uint8_t& b : rows) b ^= with[p];
        tiles.Write(band, rows.data(), stride);
      }
    });
    tiles.End();
    Flip(expected, layer, pass[0], with[0]);
    Flip(expected, layer, pass[1], with[1]);
    EXPECT_TRUE(ReadArea(layer, whole) == expected);
    if (run % 2 == 0) {
      EXPECT_TRUE(ReadArea(saved, whole) == before);
    }
  }
  tiles.Release();
  EXPECT_EQ(RefCounts(layer), counts);
}

}  // namespace
