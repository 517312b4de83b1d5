#include "paintcore/renderer/Core.PaintCore.Renderer.Tiles.h"

#include "engine/ZTK.PixelsLock.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int32_t KeptSide = 200;

// Dabs painted through a context that keeps the layer's tiles, against the same dabs through
// one that locks them for every dab: each dab sees and leaves the same pixels, and the undo
// recorder keeps the same pixels from before the stroke.
class PaintCoreRendererTilesTest : public TPaintCoreTest {
protected:
  void TearDown() override {
    Kept.Release();
    Undo.Commit();
    PaintData.Clear();
    TPaintCoreTest::TearDown();
  }
  TPixelLayer* Start() {
    NewDocument(KeptSide, KeptSide);
    TPixelLayer* layer = AddPixel(KeptSide, KeptSide);
    std::vector<uint8_t> noise(std::size_t(KeptSide) * KeptSide * 4);
    uint32_t seed = 99;
    for (uint8_t& b : noise) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    layer->Pixel().TileManager()->WriteTileData(0, 0, KeptSide - 1, KeptSide - 1, noise.data(), KeptSide * 4);
    PaintData.Setup(Settings(), nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Opacity});
    Undo.Setup(PaintData);
    Undo.Add();
    Registry.Register(&Undo);
    Context = std::make_unique<TPaintCoreRendererContext>(Registry);
    Context->Setup(&PaintData);
    return layer;
  }
  // Dabs of 1 to 80 pixels a side all over the layer and past its edges, each changing every
  // byte it reads; answers what every dab read. With share, the layer's tiles are shared
  // into Copy halfway, as a copy of the layer would share them.
  std::vector<uint8_t> Paint(TPixelLayer* layer, bool share) {
    std::vector<uint8_t> seen;
    uint32_t seed = 7;
    const auto next = [&seed](uint32_t n) { return ((seed = seed * 1664525u + 1013904223u) >> 8) % n; };
    for (int32_t dab = 0; dab < 300; ++dab) {
      if (share && dab == 150) {
        TZTKTileManager& tiles = *layer->Pixel().TileManager();
        Copy = std::make_shared<TZTKTileManager>(KeptSide, KeptSide, TZTKColorFormat::RGBA8);
        Copy->MapTiles(tiles, 0, 0, KeptSide, KeptSide, false);
        CopyPixels = Read(layer->Pixel(), {0, 0, KeptSide, KeptSide});
      }
      const int32_t size = 1 + int32_t(next(dab % 10 == 0 ? 80 : 12));
      Context->Initialize(int32_t(next(KeptSide + 40)) - 20, int32_t(next(KeptSide + 40)) - 20, size, size, 1);
      TPaintCoreBuffer& pixels = Context->Pixel();
      seen.insert(seen.end(), pixels.Data(), pixels.Data() + pixels.Size());
      for (std::size_t i = 0; i < pixels.Size(); ++i) pixels.Data()[i] = uint8_t(pixels.Data()[i] * 5 + dab);
      Context->Finalize();
    }
    return seen;
  }

  TPaintCoreRegistry Registry;
  TPaintCoreUndo Undo;
  TPaintCoreRendererTiles Kept;
  std::unique_ptr<TPaintCoreRendererContext> Context;
  std::shared_ptr<TZTKTileManager> Copy;
  std::vector<uint8_t> CopyPixels;
};

TEST_F(PaintCoreRendererTilesTest, KeptTilesPaintWhatLockingEveryDabPaints) {
  for (const bool share : {false, true}) {
    SCOPED_TRACE(share);
    struct TResult {
      std::vector<uint8_t> Seen, Layer, Copy;
    };
    TResult results[2];
    for (const bool keep : {false, true}) {
      TPixelLayer* layer = Start();
      const std::vector<uint8_t> before = ReadAll(layer->Pixel());
      if (keep) Context->KeepTilesIn(&Kept);
      TResult& result = results[keep ? 1 : 0];
      result.Seen = Paint(layer, share);
      EXPECT_EQ(Kept.Count() > 0, keep);
      Kept.Release();
      result.Layer = ReadAll(layer->Pixel());
      const TPaintCoreBuffer old = Undo.ReadPixelData({0, 0, KeptSide, KeptSide});
      EXPECT_TRUE(std::vector<uint8_t>(old.Data(), old.Data() + old.Size()) == before);
      if (share) {
        // The copy keeps the pixels it was made with.
        std::vector<uint8_t> copy(CopyPixels.size());
        Copy->ReadTileData(0, 0, KeptSide - 1, KeptSide - 1, copy.data(), KeptSide * 4);
        EXPECT_TRUE(copy == CopyPixels);
        result.Copy = copy;
      }
      // Nothing stays locked once the kept tiles are given back.
      TZTKTileManager& tiles = *layer->Pixel().TileManager();
      for (int32_t n = 0; n < tiles.NrTiles(); ++n) EXPECT_EQ(tiles.GetTile(n, {})->RefCount(), 0u) << n;
      Copy.reset();
      Undo.Commit();
      PaintData.Clear();
      Context.reset();
    }
    EXPECT_TRUE(results[1].Seen == results[0].Seen);
    EXPECT_TRUE(results[1].Layer == results[0].Layer);
    EXPECT_TRUE(results[1].Copy == results[0].Copy);
  }
}

// Dabs where a dab inside one tile and a dab over several meet: against a tile's edges,
// across tile boundaries, over the layer's edges, in the narrow last tile column and row and
// with rows of every length the copy treats apart, each painted twice so that the second
// finds its tile kept. The kept tiles read and leave what locking every dab reads and leaves.
TEST_F(PaintCoreRendererTilesTest, DabsAtTileEdgesPaintWhatLockingEveryDabPaints) {
  struct TEdgeDab {
    int32_t X, Y, Size;
  };
  static constexpr TEdgeDab EdgeDabs[] = {
      {2, 2, 5},      // the layer's top left corner, inside the first tile
      {61, 30, 5},    // a tile's last columns
      {30, 61, 5},    // a tile's last rows
      {63, 30, 4},    // across a column boundary
      {30, 127, 4},   // across a row boundary
      {64, 64, 5},    // across four tiles
      {-1, -1, 5},    // over the left and top edges
      {196, 196, 5},  // the last tile column and row, 8 pixels wide
      {199, 199, 3},  // over the right and bottom edges
      {96, 96, 1},    // one pixel
      {96, 96, 10},   // rows of 40 bytes, three 16-byte pieces
      {32, 96, 16},   // rows of 64 bytes, the longest copied in place
      {96, 32, 17},   // rows of 68 bytes, a whole vector piece and 4 bytes
      {32, 32, 32},   // rows of 128 bytes, whole vector pieces alone
      {32, 32, 40},   // rows of 160 bytes, five whole pieces
      {32, 32, 43},   // rows of 172 bytes, six pieces, the last overlapping
      {32, 32, 49},   // rows of 196 bytes, seven pieces
      {32, 96, 20},   // rows of 80 bytes inside one tile
      {32, 32, 64},   // a whole tile, rows of 256 bytes
      {160, 32, 65},  // rows of 260 bytes over four tiles
  };
  std::vector<uint8_t> seen[2], after[2];
  for (const bool keep : {false, true}) {
    TPixelLayer* layer = Start();
    if (keep) Context->KeepTilesIn(&Kept);
    uint8_t stamp = 0;
    for (const TEdgeDab& dab : EdgeDabs)
      for (int32_t again = 0; again < 2; ++again) {
        Context->Initialize(dab.X, dab.Y, dab.Size, dab.Size, 1);
        TPaintCoreBuffer& pixels = Context->Pixel();
        seen[keep].insert(seen[keep].end(), pixels.Data(), pixels.Data() + pixels.Size());
        ++stamp;
        for (std::size_t i = 0; i < pixels.Size(); ++i) pixels.Data()[i] = uint8_t(pixels.Data()[i] * 3 + stamp);
        Context->Finalize();
      }
    Kept.Release();
    after[keep] = ReadAll(layer->Pixel());
    Undo.Commit();
    PaintData.Clear();
    Context.reset();
  }
  EXPECT_TRUE(seen[1] == seen[0]);
  EXPECT_TRUE(after[1] == after[0]);
}

// A write through kept tiles counts as a change of the pixels, as a lock for writing does;
// a table shared with another manager, or another writer, sends the dab through the manager.
TEST_F(PaintCoreRendererTilesTest, WritesCountAndSharedTablesGoThroughTheManager) {
  TPixelLayer* layer = Start();
  Context->KeepTilesIn(&Kept);
  TZTKTileManager& tiles = *layer->Pixel().TileManager();
  const auto dab = [&](uint8_t value) {
    Context->Initialize(30, 30, 5, 5, 1);
    Context->Pixel().Fill(value);
    Context->Finalize();
  };
  dab(1);
  ASSERT_EQ(Kept.Count(), 1);
  const uint64_t before = tiles.PixelChanges();
  dab(2);
  EXPECT_GT(tiles.PixelChanges(), before);
  EXPECT_EQ(Kept.Count(), 1);
  // Another writer: the kept tile is given back and locked again.
  const std::vector<uint8_t> three(5 * 5 * 4, 3);
  tiles.WriteTileData(28, 28, 32, 32, three.data(), 5 * 4);
  Context->Initialize(30, 30, 5, 5, 1);
  EXPECT_TRUE(std::vector<uint8_t>(Context->Pixel().Data(), Context->Pixel().Data() + Context->Pixel().Size()) ==
              three);
  Context->Finalize();
  // A manager sharing the layer's slot table keeps the pixels it shared.
  tiles.FillEverySlot();
  TZTKTileManager shared(TZTKShareSlotsOf{tiles});
  dab(4);
  std::vector<uint8_t> kept(5 * 5 * 4);
  shared.ReadTileData(28, 28, 32, 32, kept.data(), 5 * 4);
  EXPECT_TRUE(kept == three);
  EXPECT_TRUE(Read(layer->Pixel(), {28, 28, 33, 33}) == std::vector<uint8_t>(5 * 5 * 4, 4));
}

// A copy of the layer taken while a dab is open, after its pixels were read through the
// kept tile and before they are written: the dab goes to the layer alone, for a dab inside
// the tile the dab before used and for one across tiles.
TEST_F(PaintCoreRendererTilesTest, ACopyTakenWhileADabIsOpenKeepsItsPixels) {
  const struct {
    int32_t X, Y, Size;
  } dabs[] = {{30, 30, 5}, {64, 64, 6}};
  for (const auto& dab : dabs) {
    SCOPED_TRACE(dab.X);
    TPixelLayer* layer = Start();
    Context->KeepTilesIn(&Kept);
    const auto paint = [&](uint8_t value) {
      Context->Initialize(dab.X, dab.Y, dab.Size, dab.Size, 1);
      Context->Pixel().Fill(value);
    };
    paint(1);
    Context->Finalize();
    paint(2);
    TZTKTileManager& tiles = *layer->Pixel().TileManager();
    Copy = std::make_shared<TZTKTileManager>(KeptSide, KeptSide, TZTKColorFormat::RGBA8);
    Copy->MapTiles(tiles, 0, 0, KeptSide, KeptSide, false);
    Context->Finalize();
    const TRect area{dab.X - dab.Size / 2, dab.Y - dab.Size / 2, dab.X - dab.Size / 2 + dab.Size,
                     dab.Y - dab.Size / 2 + dab.Size};
    const std::size_t bytes = std::size_t(dab.Size) * dab.Size * 4;
    std::vector<uint8_t> copied(bytes);
    Copy->ReadTileData(area.Left, area.Top, area.Right - 1, area.Bottom - 1, copied.data(), dab.Size * 4);
    EXPECT_TRUE(copied == std::vector<uint8_t>(bytes, 1));
    EXPECT_TRUE(Read(layer->Pixel(), area) == std::vector<uint8_t>(bytes, 2));
    Kept.Release();
    Copy.reset();
    Undo.Commit();
    PaintData.Clear();
    Context.reset();
  }
}

using PaintCoreRendererTilesThreads = PaintCoreRendererTilesTest;

// Copies of the layer taken on another thread while small dabs are painted through kept
// tiles, as the view's background copies take them (sharing the tiles under the pixels lock):
// a copy keeps the pixels it was taken with.
TEST_F(PaintCoreRendererTilesThreads, CopiesTakenWhileDabsArePaintedKeepTheirPixels) {
  TPixelLayer* layer = Start();
  Context->KeepTilesIn(&Kept);
  const std::shared_ptr<TZTKTileManager> tiles = layer->Pixel().SharedTileManager();
  std::atomic<bool> done{false};
  std::atomic<int32_t> copies{0}, changed{0};
  std::thread copier([&] {
    const std::size_t bytes = std::size_t(KeptSide) * KeptSide * 4;
    std::vector<uint8_t> taken(bytes), later(bytes);
    while (!done.load()) {
      TZTKTileManager copy(KeptSide, KeptSide, TZTKColorFormat::RGBA8);
      {
        const auto reading = TZTKPixelsLock::Read();
        copy.MapTiles(*tiles, 0, 0, KeptSide, KeptSide, false);
        copy.ReadTileData(0, 0, KeptSide - 1, KeptSide - 1, taken.data(), KeptSide * 4);
      }
      std::this_thread::yield();
      copy.ReadTileData(0, 0, KeptSide - 1, KeptSide - 1, later.data(), KeptSide * 4);
      if (later != taken) ++changed;
      ++copies;
    }
  });
  uint32_t seed = 3;
  const auto next = [&seed](uint32_t n) { return ((seed = seed * 1664525u + 1013904223u) >> 8) % n; };
  for (int32_t dab = 0; dab < 4000 || copies.load() < 20; ++dab) {
    const int32_t size = 1 + int32_t(next(9));
    Context->Initialize(int32_t(next(KeptSide)), int32_t(next(KeptSide)), size, size, 1);
    Context->Pixel().Fill(uint8_t(dab));
    Context->Finalize();
  }
  done = true;
  copier.join();
  EXPECT_EQ(changed.load(), 0);
}

}  // namespace
