#include "paintcore/renderer/Core.PaintCore.Renderer.BandTiles.h"

#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int32_t BandLayerWidth = 150, BandLayerHeight = 130;

// Bands of rows read and written on the pool through the pass's tiles, against the tile
// manager's own reads: over areas inside one tile, across tiles and against the layer's
// partial last tiles, with bands of one row up to the whole area.
class PaintCoreRendererBandTilesStress : public TPaintCoreTest {
protected:
  const std::shared_ptr<TZTKTileManager>& NoisyLayer() {
    NewDocument(BandLayerWidth, BandLayerHeight);
    const std::shared_ptr<TZTKTileManager>& layer = AddPixel(BandLayerWidth, BandLayerHeight)->Pixel().SharedTileManager();
    TZTKTileManager& tiles = *layer;
    std::vector<uint8_t> noise(std::size_t(BandLayerWidth) * BandLayerHeight * 4);
    uint32_t seed = 5;
    for (uint8_t& b : noise) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    tiles.WriteTileData(0, 0, BandLayerWidth - 1, BandLayerHeight - 1, noise.data(), BandLayerWidth * 4);
    return layer;
  }
  static std::vector<uint8_t> ReadArea(TZTKTileManager& tiles, const TRect& r) {
    std::vector<uint8_t> data(std::size_t(r.Width()) * std::size_t(r.Height()) * 4);
    tiles.ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, data.data(), int32_t(r.Width()) * 4);
    return data;
  }
  // Reads, flips and writes the area's rows in bands on the pool, and ends the pass.
  static void FlipArea(TPaintCoreRendererBandTiles& pass, const std::shared_ptr<TZTKTileManager>& manager,
                       const TRect& area) {
    const int32_t stride = int32_t(area.Width()) * 4;
    std::vector<uint8_t> buffer(std::size_t(stride) * std::size_t(area.Height()));
    pass.Begin(manager, area);
    ZTKRunRanges(area.Height(), 7, [&](int64_t first, int64_t last) {
      const auto from = int32_t(first), to = int32_t(last);
      uint8_t* rows = buffer.data() + std::ptrdiff_t(from) * stride;
      pass.Read(from, to, rows, stride);
      for (uint8_t* b = rows; b < buffer.data() + std::ptrdiff_t(to) * stride; ++b) *b ^= 0x5A;
      pass.Write(from, to, rows, stride);
    });
    pass.End();
  }
  static void Flip(std::vector<uint8_t>& pixels, const TRect& area) {
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left * 4; x < area.Right * 4; ++x)
        pixels[std::size_t(y) * BandLayerWidth * 4 + std::size_t(x)] ^= 0x5A;
  }
  static std::vector<uint32_t> RefCounts(TZTKTileManager& tiles) {
    std::vector<uint32_t> counts;
    for (int32_t n = 0; n < tiles.NrTiles(); ++n) counts.push_back(tiles.GetTile(n, {})->RefCount());
    return counts;
  }
};

// Shared, the layer's tiles are also held by another manager, as the undo recorder holds them:
// the pass then replaces them, and the other manager keeps the old pixels.
TEST_F(PaintCoreRendererBandTilesStress, BandsReadAndWriteWhatTheManagerHolds) {
  const TRect areas[] = {{3, 5, 40, 60}, {10, 20, 140, 110}, {0, 0, BandLayerWidth, BandLayerHeight},
                         {63, 63, 65, 65}, {100, 90, BandLayerWidth, BandLayerHeight}};
  const TRect whole{0, 0, BandLayerWidth, BandLayerHeight};
  TPaintCoreRendererBandTiles pass;
  for (const bool shared : {false, true})
    for (const TRect& area : areas)
      for (const int64_t bandRows : {1, 3, 7, 64, 1000}) {
        SCOPED_TRACE(testing::Message() << area.Left << "," << area.Top << "," << area.Right << "," << area.Bottom
                                        << " in bands of " << bandRows << (shared ? ", shared" : ""));
        const std::shared_ptr<TZTKTileManager>& manager = NoisyLayer();
        TZTKTileManager& tiles = *manager;
        const std::vector<uint8_t> layer = ReadArea(tiles, whole);
        const auto saved = std::make_shared<TZTKTileManager>(BandLayerWidth, BandLayerHeight, TZTKColorFormat::RGBA8);
        if (shared) saved->MapTiles(tiles, 0, 0, BandLayerWidth, BandLayerHeight, false);
        const std::vector<uint32_t> counts = RefCounts(tiles);
        const int32_t stride = int32_t(area.Width()) * 4;
        std::vector<uint8_t> buffer(std::size_t(stride) * std::size_t(area.Height()));
        pass.Begin(manager, area);
        ZTKRunRanges(area.Height(), bandRows, [&](int64_t first, int64_t last) {
          const auto from = int32_t(first), to = int32_t(last);
          uint8_t* rows = buffer.data() + std::ptrdiff_t(from) * stride;
          pass.Read(from, to, rows, stride);
          for (uint8_t* b = rows; b < buffer.data() + std::ptrdiff_t(to) * stride; ++b) *b ^= 0x5A;
          pass.Write(from, to, rows, stride);
        });
        // Each tile of the area is locked once for the pass, and given back when it ends.
        std::vector<uint32_t> held = RefCounts(tiles);
        pass.Release();
        EXPECT_EQ(RefCounts(tiles), counts);
        for (int32_t n = 0; n < tiles.NrTiles(); ++n) {
          const int32_t col = n % tiles.NrTileCols(), row = n / tiles.NrTileCols();
          const bool touched = col >= area.Left >> ZTKTileShift && col <= (area.Right - 1) >> ZTKTileShift &&
                               row >= area.Top >> ZTKTileShift && row <= (area.Bottom - 1) >> ZTKTileShift;
          EXPECT_EQ(held[std::size_t(n)], counts[std::size_t(n)] + (touched ? 1 : 0)) << n;
        }
        std::vector<uint8_t> expected = layer;
        for (int32_t y = area.Top; y < area.Bottom; ++y)
          for (int32_t x = area.Left * 4; x < area.Right * 4; ++x)
            expected[std::size_t(y) * BandLayerWidth * 4 + std::size_t(x)] ^= 0x5A;
        EXPECT_TRUE(ReadArea(tiles, whole) == expected);
        if (shared) {
          EXPECT_TRUE(ReadArea(*saved, whole) == layer);
        }
      }
}

// A tile shared with another manager, as the undo recorder shares it, is replaced when the pass
// locks it: the other owner keeps the old pixels, and the layer its pixels around the area,
// also when the pass only writes. A band that fails between its read and its write leaves
// rows unwritten: those keep their old pixels, as in a tile copied whole.
TEST_F(PaintCoreRendererBandTilesStress, ASharedTileKeepsItsPixelsForItsOtherOwner) {
  const TRect whole{0, 0, BandLayerWidth, BandLayerHeight};
  // Across the middle column of tiles, and the left one in part.
  const TRect area{20, 30, 140, 100};
  const int32_t stride = int32_t(area.Width()) * 4;
  const std::vector<uint8_t> painted(std::size_t(stride) * std::size_t(area.Height()), 0x33);
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "a band fails" : "every band writes");
    const std::shared_ptr<TZTKTileManager>& manager = NoisyLayer();
    TZTKTileManager& tiles = *manager;
    const std::vector<uint8_t> before = ReadArea(tiles, whole);
    const auto saved = std::make_shared<TZTKTileManager>(BandLayerWidth, BandLayerHeight, TZTKColorFormat::RGBA8);
    saved->MapTiles(tiles, 0, 0, BandLayerWidth, BandLayerHeight, false);
    TPaintCoreRendererBandTiles pass;
    pass.Begin(manager, area);
    if (fails) {
      std::vector<uint8_t> read(painted.size());
      pass.Read(0, area.Height(), read.data(), stride);
      pass.Write(0, 40, painted.data(), stride);
    } else {
      ZTKRunRanges(area.Height(), 9, [&](int64_t first, int64_t last) {
        pass.Write(int32_t(first), int32_t(last), painted.data() + first * stride, stride);
      });
    }
    pass.Release();
    EXPECT_TRUE(ReadArea(*saved, whole) == before);
    std::vector<uint8_t> expected = before;
    for (int32_t y = area.Top; y < (fails ? area.Top + 40 : area.Bottom); ++y)
      std::fill_n(expected.begin() + (std::ptrdiff_t(y) * BandLayerWidth + area.Left) * 4, stride, uint8_t(0x33));
    EXPECT_TRUE(ReadArea(tiles, whole) == expected);
  }
}

// The tiles of a pass stay locked for the next, which takes over those under its area while
// they are still the layer's own: another owner sharing a tile, another tile put into a slot
// or a copy sharing the slot table in between makes the next pass lock its tiles anew, so
// that the layer gets the next pass's pixels and the other owner keeps its own.
TEST_F(PaintCoreRendererBandTilesStress, TilesStayLockedFromPassToPassWhileTheyAreTheLayersOwn) {
  enum class TBetween { Nothing, SharedTiles, OtherTile, SharedSlots };
  const struct {
    const char* Name;
    TBetween Between;
  } cases[] = {{"nothing between", TBetween::Nothing},
               {"another manager shares the tiles", TBetween::SharedTiles},
               {"another tile put into a slot", TBetween::OtherTile},
               {"a copy shares the slot table", TBetween::SharedSlots}};
  const TRect whole{0, 0, BandLayerWidth, BandLayerHeight};
  const TRect first{10, 20, 140, 110};
  // On the first pass's tiles, and partly beside them.
  const TRect nexts[] = {{12, 22, 138, 108}, {70, 40, BandLayerWidth, BandLayerHeight}};
  for (const auto& c : cases)
    for (const TRect& next : nexts) {
      SCOPED_TRACE(testing::Message() << c.Name << ", next pass from " << next.Left << "," << next.Top);
      const std::shared_ptr<TZTKTileManager>& manager = NoisyLayer();
      TZTKTileManager& tiles = *manager;
      const std::vector<uint32_t> counts = RefCounts(tiles);
      TPaintCoreRendererBandTiles pass;
      FlipArea(pass, manager, first);
      EXPECT_EQ(pass.KeptCount(), 3 * 2);
      auto other = std::make_unique<TZTKTileManager>(BandLayerWidth, BandLayerHeight, TZTKColorFormat::RGBA8);
      switch (c.Between) {
        case TBetween::Nothing: break;
        case TBetween::SharedTiles: other->MapTiles(tiles, 0, 0, BandLayerWidth, BandLayerHeight, false); break;
        case TBetween::OtherTile: {
          const std::vector<uint8_t> gray(std::size_t(BandLayerWidth) * BandLayerHeight * 4, 0x11);
          other->WriteTileData(0, 0, BandLayerWidth - 1, BandLayerHeight - 1, gray.data(), BandLayerWidth * 4);
          const TZTKTileLock lock(*other, 1, {TZTKGetTileOption::Read});
          tiles.MapTile(1, lock.Tile());
          break;
        }
        case TBetween::SharedSlots:
          ASSERT_TRUE(tiles.FillEverySlot());
          other = std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{tiles});
          break;
      }
      std::vector<uint8_t> expected = ReadArea(tiles, whole);
      const std::vector<uint8_t> others = ReadArea(*other, whole);
      const uint64_t changes = tiles.PixelChanges();
      FlipArea(pass, manager, next);
      // Kept tiles are written without a lock each: the pass counts one change for them all.
      if (c.Between == TBetween::Nothing && next == nexts[0]) {
        EXPECT_EQ(tiles.PixelChanges(), changes + 1);
      }
      Flip(expected, next);
      EXPECT_TRUE(ReadArea(tiles, whole) == expected);
      EXPECT_TRUE(ReadArea(*other, whole) == others);
      pass.Release();
      EXPECT_EQ(pass.KeptCount(), 0);
      EXPECT_EQ(RefCounts(tiles), counts);
    }
}

}  // namespace
