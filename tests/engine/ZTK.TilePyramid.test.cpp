/*
 * Checks a pyramid of tile managers in which level 0 is filled by an installed render routine and
 * each deeper level is reduced from the one above at half its size. Most cases install a routine
 * with UpdateTopLevelValidation, ask for a level and read single pixels; the read itself brings
 * the needed tiles up to date through the levels above. Counting rendered tiles shows what was
 * computed and what was reused. Other cases cover Rebuild, which swaps in a new level 0, and the
 * lock shared by validation, rebuilding and callers.
 */
#include "engine/ZTK.TilePyramid.h"

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ThreadPool.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using F = TZTKColorFormat;
using Q = TZTKTilePyramidQuality;

class TilePyramid : public TEngineTest {};
// The cases that run threads, which the thread sanitizer build runs too.
class TilePyramidThreads : public TilePyramid {};

// Level 0's render routine for the tests: writes Pixel(x, y) into every pixel and counts.
struct TRenderer {
  std::function<void(int32_t x, int32_t y, uint8_t* pixel)> Pixel;
  // Atomic because tiles may be rendered on several pool threads at once.
  std::atomic<int> Rendered{0};
};

void Render(TZTKTileManager& manager, pZTKTile tile, void* userData) {
  // The cast is unchecked, so the user data passed along with this routine must point to a
  // TRenderer.
  auto& renderer = *static_cast<TRenderer*>(userData);
  int32_t x0 = 0, y0 = 0;
  // Gives the tile's top left corner in the image, so Pixel receives image coordinates and
  // patterns run on across tile borders.
  manager.GetTileCoordinates(tile, x0, y0);
  // Rows are packed without padding. In a tile 64 wide with 4 bytes per pixel, pixel (1, 2) starts
  // at byte (2 * 64 + 1) * 4 = 516.
  for (int32_t y = 0; y < tile->Height; ++y)
    for (int32_t x = 0; x < tile->Width; ++x) renderer.Pixel(x0 + x, y0 + y, tile->Data + (y * tile->Width + x) * tile->Bpp);
  ++renderer.Rendered;
}

// A render routine that ignores its user data.
void RenderTen(TZTKTileManager&, pZTKTile tile, void*) {
  std::memset(tile->Data, 10, tile->Size);
}

template <class P>
P PyramidPixelAt(TZTKTileManager& manager, int32_t x, int32_t y) {
  // Both corners of the rectangle are inclusive, so x, y given twice reads one pixel. P must have
  // the size of the level's pixel format, because it also serves as the row stride.
  P pixel{};
  manager.ReadTileData(x, y, x, y, reinterpret_cast<uint8_t*>(&pixel), int32_t(sizeof(P)));
  return pixel;
}

// Sets a parallel-mode switch for one test.
class TModeScope {
public:
  // The old value is saved in the initializer list, before the body overwrites the switch.
  TModeScope(std::atomic<TZTKParallelMode>& mode, TZTKParallelMode value) : FMode(mode), FOld(mode) { FMode = value; }
  // Restoring in the destructor also covers a test that a failed ASSERT leaves early, so the mode
  // does not leak into later tests.
  ~TModeScope() { FMode = FOld; }

private:
  std::atomic<TZTKParallelMode>& FMode;
  TZTKParallelMode FOld;
};

}  // namespace

TEST_F(TilePyramid, LevelsStopAboveThirtyTwoPixels) {
  TZTKTilePyramid pyramid(F::RGBA8, 1000, 700, Q::Linear);
  // Levels is the index of the deepest level built so far, not a count: 0 for a new pyramid, 4
  // once five levels exist.
  EXPECT_EQ(pyramid.Levels(), 0);
  // Asking for a level past the end builds all there are and returns the deepest.
  const std::shared_ptr<TZTKTileManager> deepest = pyramid.TileManager(9, {});
  EXPECT_EQ(pyramid.Levels(), 4);
  const TZTKTilePyramidData levels = pyramid.TileManagers();
  EXPECT_EQ(deepest, levels[4]);
  // Each size is half the one before, rounded down: 175 becomes 87 and 87 becomes 43. The next
  // level would be 31 x 21, so the chain ends at 62 x 43.
  const std::pair<int32_t, int32_t> sizes[] = {{1000, 700}, {500, 350}, {250, 175}, {125, 87}, {62, 43}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(levels[std::size_t(i)]->Width(), sizes[i].first) << i;
    EXPECT_EQ(levels[std::size_t(i)]->Height(), sizes[i].second) << i;
  }
  EXPECT_EQ(levels[5], nullptr);
  EXPECT_EQ(pyramid.Bpp(), 4);
}

TEST_F(TilePyramid, LevelsOutsideTheArrayAreItsEnds) {
  TZTKTilePyramid pyramid(F::RGBA8, 1000, 700, Q::Average);
  // Starts as true to prove that the call writes false for level 0.
  bool isPremult = true;
  EXPECT_EQ(pyramid.TileManager(-1, {}, isPremult), pyramid.TopLevel());
  EXPECT_FALSE(isPremult);
  // A negative level means level 0, whose tiles here still need validating, hence true. The deeper
  // levels stay unbuilt.
  EXPECT_TRUE(pyramid.Validate(-3, nullptr, 0, 0, 64, 64));
  EXPECT_EQ(pyramid.Levels(), 0);
  const std::shared_ptr<TZTKTileManager> deepest = pyramid.TileManager(1000, {});
  EXPECT_EQ(deepest, pyramid.TileManagers()[4]);
}

TEST_F(TilePyramid, OptimalLevelMatchesTheScale) {
  struct TCase { int32_t w, h; double scale; int32_t level; };
  // The level is the deepest one not smaller than the scale: 0.6 stays at 0 because level 1 is
  // only 0.5, and 0.1 gives 3 because 1/8 is 0.125. Image size limits it too: 100 x 100 at 0.1
  // gives 0, and the huge image stops at 10 where the scale alone would give 29.
  const TCase cases[] = {{1000, 700, 0.5, 1}, {1000, 700, 0.6, 0}, {1000, 700, 0.3, 1}, {1000, 700, 0.25, 2},
                         {1000, 700, 0.1, 3}, {100, 100, 0.1, 0},  {1000, 700, 1.0, 0}, {1 << 20, 1 << 20, 1e-9, 10}};
  for (const TCase& c : cases) {
    EXPECT_EQ(TZTKTilePyramid::OptimalLevel(c.w, c.h, c.scale), c.level) << c.w << "x" << c.h << " at " << c.scale;
  }
}

TEST_F(TilePyramid, AverageLevelsArePremultipliedAverages) {
  TZTKTilePyramid pyramid(F::RGBA8, 256, 256, Q::Average);
  // A 2 x 2 pattern: one opaque white pixel among three transparent black ones.
  TRenderer renderer{[](int32_t x, int32_t y, uint8_t* p) {
    // Each aligned 2 x 2 block holds exactly one white pixel, so all pixels of level 1 are equal.
    const uint8_t v = (x % 2 == 0 && y % 2 == 0) ? 255 : 0;
    std::memset(p, v, 4);
  }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  bool premult = false;
  const auto level1 = pyramid.TileManager(1, {}, premult);
  EXPECT_TRUE(premult);
  // Alpha is 255 / 4 = 63.75 rounded to 64, while the premultiplied colours come out as 63.
  EXPECT_EQ(PyramidPixelAt<TColorRGBA8>(*level1, 100, 70), (TColorRGBA8{63, 63, 63, 64}));
  const auto level2 = pyramid.TileManager(2, {});
  // Averaging four equal pixels changes nothing, so a second premultiplication would show up as
  // darker colours.
  EXPECT_EQ(PyramidPixelAt<TColorRGBA8>(*level2, 63, 0), (TColorRGBA8{63, 63, 63, 64}));
  pyramid.TileManager(0, {}, premult);
  EXPECT_FALSE(premult);
}

TEST_F(TilePyramid, LinearLevelsSampleTheTopLeftPixel) {
  TZTKTilePyramid pyramid(F::RGBA8, 300, 200, Q::Linear);
  TRenderer renderer{[](int32_t x, int32_t y, uint8_t* p) {
    // Alpha alternates between 255 and 3 from column to column, so an averaged pixel could not
    // pass for a sampled one.
    const TColorRGBA8 c{uint8_t(x), uint8_t(y), 1, uint8_t(x % 2 == 0 ? 255 : 3)};
    std::memcpy(p, &c, 4);
  }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  bool premult = true;
  const auto level1 = pyramid.TileManager(1, {}, premult);
  EXPECT_FALSE(premult);
  EXPECT_EQ(PyramidPixelAt<TColorRGBA8>(*level1, 40, 50), (TColorRGBA8{80, 100, 1, 255}));
  // Pixel (149, 99) samples (298, 198) of level 0, and red wraps to 298 - 256 = 42 in its byte.
  EXPECT_EQ(PyramidPixelAt<TColorRGBA8>(*level1, 149, 99), (TColorRGBA8{42, 198, 1, 255}));
}

TEST_F(TilePyramid, SixteenBitLevelsHoldAverages) {
  struct TCase { F format; int bpp; };
  for (const TCase c : {TCase{F::Gray16, 2}, TCase{F::RGB16, 6}, TCase{F::RGBA16, 8}, TCase{F::Impasto16, 6}}) {
    SCOPED_TRACE(int(c.format));
    TZTKTilePyramid pyramid(c.format, 200, 200, Q::Average);
    TRenderer renderer{[bpp = c.bpp](int32_t x, int32_t, uint8_t* p) {
      auto* channels = reinterpret_cast<uint16_t*>(p);
      // Columns alternate between 32768 and 0, so each 2 x 2 block averages to 16384.
      for (int i = 0; i < bpp / 2; ++i) channels[i] = x % 2 == 0 ? 32768 : 0;
      // Alpha stays at full value in the four-channel format, so premultiplying leaves the colour
      // averages at 16384 and the last channel must remain 32768.
      if (bpp == 8) channels[3] = 32768;
    }};
    pyramid.UpdateTopLevelValidation(&Render, &renderer);
    const auto level1 = pyramid.TileManager(1, {});
    uint16_t pixel[4] = {1, 1, 1, 1};
    level1->ReadTileData(70, 70, 70, 70, reinterpret_cast<uint8_t*>(pixel), c.bpp);
    EXPECT_EQ(pixel[0], 16384);
    // Index bpp / 2 - 1 is the last channel: 3 for 8 bytes, 2 for 6, and 0 for Gray16, where it is
    // the same value as above.
    EXPECT_EQ(pixel[c.bpp / 2 - 1], c.bpp == 8 ? 32768 : 16384);
  }
}

TEST_F(TilePyramid, ValidateRendersEachTileOnce) {
  TZTKTilePyramid pyramid(F::Gray8, 300, 300, Q::Linear);
  TRenderer renderer{[](int32_t, int32_t, uint8_t* p) { *p = 9; }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  EXPECT_TRUE(pyramid.Validate(1, nullptr, 0, 0, 300, 300));
  // 300 pixels need five tiles of 64 in each direction, so validating level 1 renders 5 * 5 = 25
  // tiles of level 0.
  EXPECT_EQ(renderer.Rendered, 25);
  // Validate tells whether it had work to do, so repeating it, or passing an empty rectangle,
  // returns false.
  EXPECT_FALSE(pyramid.Validate(1, nullptr, 0, 0, 300, 300));
  EXPECT_FALSE(pyramid.Validate(0, nullptr, 0, 0, 0, 300));
  // Pixel (70, 70) lies in the tile from 64 to 127, and only that tile is rendered again: 25 + 1 =
  // 26.
  pyramid.Invalidate(nullptr, 70, 70, 1, 1);
  EXPECT_TRUE(pyramid.Validate(0, nullptr, 64, 64, 64, 64));
  EXPECT_EQ(renderer.Rendered, 26);
}

TEST_F(TilePyramidThreads, ParallelValidationUnderTheLockCompletes) {
  const TModeScope mode(ParallelModePyramid, TZTKParallelMode::MultiThreaded);
  TZTKTilePyramid pyramid(F::RGBA8, 1024, 1024, Q::Average);
  TRenderer renderer{[](int32_t x, int32_t y, uint8_t* p) { std::memset(p, (x ^ y) & 255, 4); }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  // Outer tasks validate strips while the inner loops run on the same pool: a thread waiting
  // for its inner loop must not pick up an outer task that needs the lock it holds.
  ZTKRunRanges(16, 1, [&](int64_t strip, int64_t) {
    pyramid.Validate(2, nullptr, 0, int32_t(strip) * 64, 1024, 64);
  });
  // Level 0 has 16 x 16 = 256 tiles. A higher count would mean that two tasks rendered the same
  // tile.
  EXPECT_EQ(renderer.Rendered, 256);
}

TEST_F(TilePyramid, RebuildOutsideTheRebuildAreaRendersNothingButInvalidates) {
  TZTKTilePyramid pyramid(F::Gray8, 256, 256, Q::Linear);
  TRenderer renderer{[](int32_t, int32_t, uint8_t* p) { *p = 1; }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  pyramid.Validate(2, nullptr, 0, 0, 256, 256);
  const int before = renderer.Rendered;
  // The first rectangle is what changed, the second the area worth rendering now. They do not
  // overlap, so nothing is rendered, but the changed tiles still have to become invalid on each
  // level built.
  EXPECT_FALSE(pyramid.Rebuild(&renderer, 0, 0, 64, 64, 128, 128, 64, 64));
  EXPECT_EQ(renderer.Rendered, before);
  const TZTKTilePyramidData levels = pyramid.TileManagers();
  for (int i = 0; i <= 2; ++i) {
    // GetTile with no options hands out the tile as it is, without validating it, so the flag can
    // be inspected.
    EXPECT_FALSE(levels[std::size_t(i)]->GetTile(0, {})->Has(TZTKTileFlag::Valid)) << i;
  }
  // Tile 3 starts at x = 192, outside the changed rectangle, and keeps its content.
  EXPECT_TRUE(levels[0]->GetTile(3, {})->Has(TZTKTileFlag::Valid));
  EXPECT_FALSE(pyramid.Rebuild(&renderer, 0, 0, 0, 64, 0, 0, 64, 64));
}

TEST_F(TilePyramid, RebuildRendersIntoACopyThatReplacesLevelZero) {
  TZTKTilePyramid pyramid(F::Gray8, 128, 128, Q::Linear);
  TRenderer first{[](int32_t, int32_t, uint8_t* p) { *p = 1; }};
  TRenderer second{[](int32_t, int32_t, uint8_t* p) { *p = 2; }};
  pyramid.UpdateTopLevelValidation(&Render, &first);
  const auto level1 = pyramid.TileManager(1, {});
  // Holding this pointer keeps the old level 0 alive after the swap, so its pixels can still be
  // compared.
  const std::shared_ptr<TZTKTileManager> oldTop = pyramid.TopLevel();
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*level1, 0, 0), 1);
  EXPECT_TRUE(pyramid.Rebuild(&second, 0, 0, 64, 64, 0, 0, 128, 128));
  // The changed rectangle covers one of the four tiles; the other three are taken over as they
  // were.
  EXPECT_EQ(second.Rendered, 1);
  EXPECT_NE(pyramid.TopLevel(), oldTop);
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*oldTop, 0, 0), 1);
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*pyramid.TopLevel(), 0, 0), 2);
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*pyramid.TopLevel(), 100, 100), 1);
  // The user data given to Rebuild serves that one rendering; later validation still uses what was
  // installed.
  EXPECT_EQ(pyramid.TopLevel()->UserData(), &first);
  // The level 1 manager fetched before the rebuild now reads from the new level 0. Pixel (60, 60)
  // comes from (120, 120), which was not rebuilt, so it stays 1.
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*level1, 0, 0), 2);
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*level1, 60, 60), 1);
}

TEST_F(TilePyramid, ARoutineInstalledWhileARebuildRendersStaysInstalled) {
  TZTKTilePyramid pyramid(F::Gray8, 128, 128, Q::Linear);
  TRenderer first{[](int32_t, int32_t, uint8_t* p) { *p = 1; }};
  TRenderer second{[](int32_t, int32_t, uint8_t* p) { *p = 2; }};
  TRenderer rebuilt;
  rebuilt.Pixel = [&](int32_t, int32_t, uint8_t* p) {
    *p = 3;
    // Runs in the middle of Rebuild's rendering, so installing a routine at that moment must not
    // deadlock, and the swap that follows must not bring the earlier routine back.
    pyramid.UpdateTopLevelValidation(&RenderTen, &second);
  };
  pyramid.UpdateTopLevelValidation(&Render, &first);
  EXPECT_TRUE(pyramid.Rebuild(&rebuilt, 0, 0, 64, 64, 0, 0, 64, 64));
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*pyramid.TopLevel(), 0, 0), 3);
  EXPECT_EQ(pyramid.TopLevel()->UserData(), &second);
  // This tile lay outside the rebuilt rectangle, so it is filled by the newly installed routine,
  // which writes 10.
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*pyramid.TopLevel(), 100, 100), 10);
}

TEST_F(TilePyramid, ACopyOfALevelComputesItsTilesFromTheLevelAbove) {
  TZTKTilePyramid pyramid(F::Gray8, 256, 256, Q::Average);
  TRenderer renderer{[](int32_t x, int32_t, uint8_t* p) { *p = uint8_t(x < 128 ? 10 : 30); }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  const auto level1 = pyramid.TileManager(1, {});
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*level1, 0, 0), 10);
  const auto copy = pyramid.TileManager(1, {TZTKTilePyramidOption::AsCopy});
  EXPECT_NE(copy, level1);
  // The copy is a separate manager, but it starts out sharing the tiles already computed.
  EXPECT_EQ(copy->GetTile(0, {}), level1->GetTile(0, {}));
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*copy, 127, 127), 30);
  // The copy computed its own tile 3 from level 0; the original level must not appear valid
  // through it.
  EXPECT_FALSE(level1->GetTile(3, {})->Has(TZTKTileFlag::Valid));
}

// A slot of the level above that holds no tile reads as transparent black in the level below
// it, and gains no tile; the quadrants of the other slots hold their reductions. Odd sizes,
// whose last tile column and row are partial; one thread and many.
TEST_F(TilePyramidThreads, AnEmptySlotAboveReducesToTransparentBlack) {
  for (const Q quality : {Q::Average, Q::Linear}) {
    for (const TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      SCOPED_TRACE(::testing::Message() << "quality " << int(quality) << ", mode " << int(mode));
      const TModeScope scope(ParallelModePyramid, mode);
      constexpr int32_t Width = 301, Height = 203;
      TZTKTilePyramid pyramid(F::RGBA8, Width, Height, quality);
      // Opaque, so that averages and samples agree.
      TRenderer renderer{[](int32_t, int32_t, uint8_t* p) {
        const TColorRGBA8 c{0x40, 0x80, 0xC0, 0xFF};
        std::memcpy(p, &c, 4);
      }};
      pyramid.UpdateTopLevelValidation(&Render, &renderer);
      const auto top = pyramid.TopLevel();
      // Every third slot, the last partial one among them, loses its tile.
      std::vector<bool> empty(std::size_t(top->NrTiles()), false);
      // 301 x 203 makes 5 x 4 = 20 tiles, and 1, 4, 7 and so on ends at 19, the partial corner
      // tile. Tile 0 stays while its neighbour 1 goes, so one tile of level 1 mixes filled and
      // empty quadrants.
      for (int32_t n = 1; n < top->NrTiles(); n += 3) {
        top->DetachTile(n);
        empty[std::size_t(n)] = true;
      }
      ASSERT_TRUE(empty.back());
      const auto level1 = pyramid.TileManager(1, {});
      pyramid.Validate(1, &renderer, 0, 0, level1->Width(), level1->Height());
      for (int32_t y = 0; y < level1->Height(); ++y) {
        for (int32_t x = 0; x < level1->Width(); ++x) {
          // Level 1's pixel (x, y) comes from the block at (2x, 2y), so the slot holding that
          // corner decides the expected colour.
          const bool hole = empty[std::size_t(top->GetTileNum(2 * x, 2 * y))];
          const TColorRGBA8 expected = hole ? TColorRGBA8{0, 0, 0, 0} : TColorRGBA8{0x40, 0x80, 0xC0, 0xFF};
          ASSERT_EQ(PyramidPixelAt<TColorRGBA8>(*level1, x, y), expected) << x << "," << y;
        }
      }
      for (int32_t n = 1; n < top->NrTiles(); n += 3) {
        EXPECT_EQ(top->GetTile(n, {}), nullptr) << n;
      }
    }
  }
}

TEST_F(TilePyramidThreads, KeepLockedHoldsTheLockForTheCaller) {
  TZTKTilePyramid pyramid(F::Gray8, 128, 128, Q::Linear);
  TRenderer renderer{[](int32_t, int32_t, uint8_t* p) { *p = 5; }};
  pyramid.UpdateTopLevelValidation(&Render, &renderer);
  // The pyramid's lock stays held after this call returns, until the caller's Unlock.
  const auto level = pyramid.TileManager(0, {TZTKTilePyramidOption::KeepLocked});
  // The thread holding the lock can still read, and so validate, tiles.
  EXPECT_EQ(PyramidPixelAt<uint8_t>(*level, 3, 3), 5);
  std::atomic<bool> swapped{false};
  std::thread rebuild([&] {
    pyramid.Rebuild(&renderer, 0, 0, 10, 10, 0, 0, 10, 10);
    swapped = true;
  });
  // Waits until the other thread is blocked on the lock. Otherwise swapped could be false merely
  // because that thread had not started.
  while (pyramid.LockWaiting() == 0) {
    std::this_thread::yield();
  }
  EXPECT_FALSE(swapped);
  // Must come before the join, since the rebuilding thread cannot finish while the lock is held.
  pyramid.Unlock();
  rebuild.join();
  EXPECT_TRUE(swapped);
}
