/*
 * Checks the rounding helper of the warp and the two stores for its displacement vectors: one held
 * whole in memory, and one kept in tiles and edited through a loaded window. In the tiled store
 * data goes from tiles to window on load and back only on flush, so the tests write, flush and
 * reload to see what really reached the tiles. Sub-pixel reads are compared with a plain reference
 * formula. The pseudo-random inputs start from fixed seeds, so a failure repeats.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.VectorMap.h"

#include "engine/tiles/ZTK.TileManager.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TV = TPaintCoreFixedPoint;

// The warp's inline rounding against the library's, over exact halves of both signs and
// values up to 2^50.
TEST(PaintCoreVectorMap, TheInlineRoundingRoundsHalvesToEven) {
  // 0.49999999999999994 is the largest double below one half: adding 0.5 and taking the floor
  // would give 1, while the right answer is 0.
  for (const double v : {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 1e15 + 0.5, -1e15 - 0.5, 3.0, -7.0})
    EXPECT_EQ(PaintCoreWarpNearest(v), std::nearbyint(v)) << v;
  uint64_t seed = 4242;
  for (int32_t i = 0; i < 100000; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    // The exponent runs from 0 to 50, where a double still has bits left for a fraction, so the
    // halves built below are exact.
    const double magnitude = std::ldexp(1.0, int(seed % 51));
    const double v = (double(int64_t(seed >> 11) % 1000003) / 1000003.0) * magnitude * ((seed >> 7) % 2 ? 1 : -1);
    ASSERT_EQ(PaintCoreWarpNearest(v), std::nearbyint(v)) << v;
    const double half = std::floor(v) + 0.5;
    ASSERT_EQ(PaintCoreWarpNearest(half), std::nearbyint(half)) << half;
  }
}

// Asking for the size the map already has keeps its vectors, and Clear zeroes them without a new
// size. Reads ending in S accept positions outside the map and give zero: with width 4, column 4
// is the first one outside.
TEST(PaintCoreVectorMap, SizeClearAndSafeReads) {
  TPaintCoreVectorMap map;
  EXPECT_EQ(map.BoundsRect(), (TRect{0, 0, 0, 0}));
  map.SetSize(4, 3);
  EXPECT_EQ(map.Vectors().size(), 12u);
  map.SetFixedVector(3, 2, {5, -6});
  map.SetSize(4, 3);
  EXPECT_EQ(map.GetFixedVector(3, 2), (TV{5, -6}));
  EXPECT_EQ(map.GetFixedVectorS(4, 2), (TV{0, 0}));
  EXPECT_EQ(map.GetFixedVectorS(-1, 0), (TV{0, 0}));
  map.Clear();
  EXPECT_EQ(map.GetFixedVector(3, 2), (TV{0, 0}));
  // One zero dimension is enough to empty the map, whatever the other says.
  map.SetSize(0, 7);
  EXPECT_EQ(map.Width(), 0);
  EXPECT_TRUE(map.Vectors().empty());
}

class PaintCoreTiledVectorMapTest : public TPaintCoreTest {};

TEST_F(PaintCoreTiledVectorMapTest, AFreshMapReadsZeroAndCostsOnlyWhatIsTouched) {
  TPaintCoreTiledVectorMap map;
  map.SetSize(1024, 1024);
  ASSERT_NE(map.TileManager(), nullptr);
  EXPECT_EQ(ValidTiles(*map.TileManager()), 0);
  // Loading alone makes tiles valid, even before anything is written. The window crosses 64 in
  // both directions, so with tiles of 64 by 64 it touches two columns and two rows, four tiles.
  map.LoadVectors(10, 20, 100, 90);
  EXPECT_EQ(map.VectorsArea(), (TRect{10, 20, 100, 90}));
  for (const TV& v : map.Vectors()) ASSERT_EQ(v, (TV{0, 0}));
  EXPECT_EQ(ValidTiles(*map.TileManager()), 4);
}

TEST_F(PaintCoreTiledVectorMapTest, TheSafeLoadLeavesOutTheLastColumnAndRow) {
  TPaintCoreTiledVectorMap map;
  map.SetSize(70, 40);
  map.LoadVectorsS(-5, -5, 80, 50);
  // Right and bottom are exclusive: on a 70 by 40 map the window covers columns 0 to 68 and rows 0
  // to 38, hence 69 * 39 vectors.
  EXPECT_EQ(map.VectorsArea(), (TRect{0, 0, 69, 39}));
  EXPECT_EQ(map.Vectors().size(), std::size_t(69 * 39));
}

TEST_F(PaintCoreTiledVectorMapTest, OnlyTheWindowIsWrittenBack) {
  TPaintCoreTiledVectorMap map;
  map.SetSize(100, 100);
  // The window holds columns and rows 10 to 19. The write at (25, 13) falls outside it and is
  // dropped, while those at (12, 13) and (18, 17) stay in the window until they are flushed.
  map.LoadVectors(10, 10, 20, 20);
  map.SetFixedVectorS(12, 13, {7, 8});
  map.SetFixedVectorS(25, 13, {9, 9});
  map.SetFixedVectorS(18, 17, {5, 6});
  EXPECT_EQ(map.GetFixedVectorS(25, 13), (TV{0, 0}));
  // Only the part of the window inside the rectangle.
  map.FlushVectors({5, 11, 17, 40});
  // A load replaces the window without writing it back. The flush covered columns 10 to 16 and
  // rows 11 to 19, so (12, 13) survives, but (18, 17) was never stored and reads zero.
  map.LoadVectors(0, 0, 99, 99);
  EXPECT_EQ(map.GetFixedVector(12, 13), (TV{7, 8}));
  EXPECT_EQ(map.GetFixedVector(25, 13), (TV{0, 0}));
  EXPECT_EQ(map.GetFixedVector(18, 17), (TV{0, 0}));
  map.SetFixedVector(18, 17, {5, 6});
  map.FlushVectors(map.VectorsArea());
  map.LoadVectors(10, 10, 20, 20);
  EXPECT_EQ(map.GetFixedVector(18, 17), (TV{5, 6}));
  EXPECT_EQ(map.GetFixedVector(12, 13), (TV{7, 8}));
  // A new size starts from nothing.
  map.SetSize(100, 100);
  map.LoadVectors(0, 0, 99, 99);
  EXPECT_EQ(map.GetFixedVector(12, 13), (TV{0, 0}));
}

TEST_F(PaintCoreTiledVectorMapTest, SubPixelReadsInterpolate) {
  TPaintCoreTiledVectorMap map;
  map.SetSize(16, 16);
  map.LoadVectors(0, 0, 15, 15);
  // Positions are 16.16 fixed point, so 65536 is one pixel and 0x8000 half of one. Between the
  // first two vectors the halves are 1.5 and 4.5, which give 2 and 4.
  map.SetFixedVector(2, 2, {1, 2});
  map.SetFixedVector(3, 2, {2, 7});
  map.SetFixedVector(4, 2, {3, 0});
  EXPECT_EQ(map.GetFixedVectorXS(2 * 65536, 2 * 65536), (TV{1, 2}));
  // Halfway: 1.5 and 4.5 round to even, as do 2.5 and 3.5.
  EXPECT_EQ(map.GetFixedVectorXS(2 * 65536 + 0x8000, 2 * 65536), (TV{2, 4}));
  EXPECT_EQ(map.GetFixedVectorXS(3 * 65536 + 0x8000, 2 * 65536), (TV{2, 4}));
  // Halfway down towards an empty row.
  EXPECT_EQ(map.GetFixedVectorXS(3 * 65536, 2 * 65536 + 0x8000), (TV{1, 4}));
  // Outside the window the neighbours count as zero.
  EXPECT_EQ(map.GetFixedVectorXS(-65536, 2 * 65536), (TV{0, 0}));
  // The whole part of this position is 2^34, which doesn't fit in 32 bits; the read must still
  // come out as zero.
  EXPECT_EQ(map.GetFixedVectorXS(int64_t(1) << 50, 0), (TV{0, 0}));
}

// Against the plain formula with the library's rounding, over vectors up to the 32-bit ends
// and positions that include exact halves.
TEST_F(PaintCoreTiledVectorMapTest, SubPixelReadsRoundLikeTheFormula) {
  TPaintCoreTiledVectorMap map;
  map.SetSize(8, 8);
  map.LoadVectors(0, 0, 8, 8);
  uint64_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>(seed >> 32);
  };
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) {
      const int32_t v = next();
      map.SetFixedVector(x, y, {(x + y) % 3 == 0 ? v : v >> (x + y), (x * y) % 4 == 1 ? INT32_MIN + x : -v >> y});
    }
  const auto formula = [&map](int64_t x, int64_t y) {
    const double fx = double(x & 0xFFFF) / 65536.0, fy = double(y & 0xFFFF) / 65536.0;
    // Reads through the S form, because a position in the last column or row has neighbours
    // outside the map, which count as zero.
    const auto at = [&map](int64_t px, int64_t py) { return map.GetFixedVectorS(int32_t(px), int32_t(py)); };
    const TV a = at(x >> 16, y >> 16), b = at((x >> 16) + 1, y >> 16), c = at(x >> 16, (y >> 16) + 1),
             d = at((x >> 16) + 1, (y >> 16) + 1);
    // Rounds each row first and then the mix of the two, so the order counts. With 0 and 1 above,
    // 2 and 3 below, and both fractions one half, the rows give 0 and 2 and the result is 1;
    // rounding only once would turn 1.5 into 2. The differences are taken in 64 bits because two
    // 32-bit ends can lie further apart than 32 bits hold.
    const auto mix = [&](int32_t pa, int32_t pb, int32_t pc, int32_t pd) {
      const double top = std::nearbyint(pa + double(int64_t(pb) - pa) * fx);
      const double bottom = std::nearbyint(pc + double(int64_t(pd) - pc) * fx);
      return static_cast<int32_t>(std::nearbyint(top + (bottom - top) * fy));
    };
    return TV{mix(a.X, b.X, c.X, d.X), mix(a.Y, b.Y, c.Y, d.Y)};
  };
  for (int32_t i = 0; i < 20000; ++i) {
    // The mask keeps positions from 0 to just under 8 pixels, the extent of the map.
    const int64_t x = (next() & 0x7FFFF) | (i % 4 == 0 ? 0x8000 : 0);
    const int64_t y = (next() & 0x7FFFF) | (i % 3 == 0 ? 0x8000 : 0);
    ASSERT_EQ(map.GetFixedVectorXS(x, y), formula(x, y)) << x << ", " << y;
  }
}

}  // namespace
