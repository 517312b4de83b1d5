/*
 * Checks the filter kernels, the per-axis weight lists that TMappingTable builds from them, and
 * the flat arrays that TMappingAxis makes of such lists. Each destination pixel has one list of
 * source positions with integer weights, where 256 stands for one. Most expectations are exact
 * integers, so a change in rounding or in the order of points shows up here. The resampler tests
 * build their tables with the same class.
 */
#include "core/bitmap/Core.Bitmap.Scale.MappingTable.h"

#include <gtest/gtest.h>

namespace {

using P = TMappingTablePoint;

// Both extents start at 0 and the scaling that BuildAxis returns is dropped; KeepsScalingPerAxis
// checks that value through the table instead.
TMappingTableEntries Axis(int dstW, int srcW, TBitmapScaleQuality q, bool fullEdge = false) {
  float scaling = 0;
  return TMappingTable::BuildAxis(0, dstW, 0, srcW, q, fullEdge, scaling);
}

}  // namespace

TEST(ScaleFilterKernel, Values) {
  // The kernel is compared in floating point, before weights become integers. At 1.5 the plain
  // Lanczos product is about -0.135, yet 0.005 is expected, while the positive 0.0243 at 2.5
  // passes unchanged.
  struct TCase { const char* name; TBitmapScaleQuality q; float x, expected; };
  const TCase cases[] = {
      {"nearest inside", TBitmapScaleQuality::Nearest, 0.5f, 1.0f},
      {"nearest left edge open", TBitmapScaleQuality::Nearest, -0.5f, 0.0f},
      {"linear", TBitmapScaleQuality::Linear, -0.25f, 0.75f},
      {"linear at one", TBitmapScaleQuality::Linear, 1.0f, 0.0f},
      {"cosine", TBitmapScaleQuality::Cosine, 0.5f, 0.70710678f},
      {"spline centre", TBitmapScaleQuality::Spline, 0.0f, 2.0f / 3.0f},
      {"spline outer", TBitmapScaleQuality::Spline, 1.5f, 0.125f / 6.0f},
      {"lanczos negative lobe floored", TBitmapScaleQuality::Lanczos, 1.5f, 0.005f},
      {"lanczos positive lobe kept", TBitmapScaleQuality::Lanczos, 2.5f, 0.0243f},
      {"lanczos outside", TBitmapScaleQuality::Lanczos, 3.0f, 0.0f},
      {"mitchell centre", TBitmapScaleQuality::Mitchell, 0.0f, 16.0f / 18.0f},
      {"mitchell outer", TBitmapScaleQuality::Mitchell, 1.0f, (-7.0f / 3 + 12 - 20 + 32.0f / 3) / 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(ScaleFilterKernel(c.q, c.x), c.expected, 2e-4f);
  }
  EXPECT_EQ(ScaleFilterRadius(TBitmapScaleQuality::Lanczos), 3);
  EXPECT_EQ(ScaleFilterRadius(TBitmapScaleQuality::Mitchell), 2);
  EXPECT_EQ(ScaleFilterRadius(TBitmapScaleQuality::Cosine), 1);
}

TEST(TMappingTable, LinearEnlargementOfTwoToThree) {
  const auto e = Axis(3, 2, TBitmapScaleQuality::Linear);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], (TMappingTableEntry{P{0, 256}}));
  // The ends of both axes coincide, so the step is (2 - 1) / (3 - 1) = 0.5 and the middle pixel
  // lies halfway between both sources.
  EXPECT_EQ(e[1], (TMappingTableEntry{P{0, 128}, P{1, 128}}));
  EXPECT_EQ(e[2], (TMappingTableEntry{P{1, 256}}));
}

TEST(TMappingTable, NearestReductionOfFourToTwoCorrectsTheSum) {
  const auto e = Axis(2, 4, TBitmapScaleQuality::Nearest);
  ASSERT_EQ(e.size(), 2u);
  // The step is 3, giving three equal points around source 0. Each gets 256 / 3 = 85, which sums
  // to 255, so the centre takes the missing 1. Position -1 is clamped to 0 and stays a separate
  // point.
  EXPECT_EQ(e[0], (TMappingTableEntry{P{0, 85}, P{0, 86}, P{1, 85}}));
  EXPECT_EQ(e[1], (TMappingTableEntry{P{2, 85}, P{3, 86}, P{3, 85}}));
}

TEST(TMappingTable, OnePixelSourceMapsEverywhereWithFullWeight) {
  for (auto q : {TBitmapScaleQuality::Nearest, TBitmapScaleQuality::Lanczos}) {
    const auto e = Axis(5, 1, q);
    ASSERT_EQ(e.size(), 5u);
    for (const auto& entry : e) EXPECT_EQ(entry, (TMappingTableEntry{P{0, 256}}));
  }
}

TEST(TMappingTable, EveryListSumsToOneAndStaysInTheSource) {
  for (int q = 0; q <= 5; ++q)
    for (auto [dst, src] : {std::pair{7, 3}, {3, 7}, {100, 37}, {37, 100}, {1, 9}, {9, 9}})
      for (bool fullEdge : {false, true}) {
        SCOPED_TRACE(testing::Message() << q << " " << dst << "<-" << src << " full " << fullEdge);
        const auto e = Axis(dst, src, TBitmapScaleQuality(q), fullEdge);
        ASSERT_EQ(int(e.size()), dst);
        for (const auto& entry : e) {
          int sum = 0;
          for (const auto& p : entry) {
            sum += p.Weight;
            EXPECT_GE(p.Position, 0);
            EXPECT_LT(p.Position, src);
          }
          // Two passes then scale by exactly 256 * 256 = 65536, which a shift by 16 removes.
          EXPECT_EQ(sum, 256);
        }
      }
}

TEST(TMappingTable, EmptyExtentsGiveNoLists) {
  EXPECT_TRUE(Axis(5, 0, TBitmapScaleQuality::Linear).empty());
  EXPECT_TRUE(Axis(0, 5, TBitmapScaleQuality::Linear).empty());
}

TEST(TMappingTable, KeepsScalingPerAxis) {
  const TMappingTable t({0, 0, 11, 5}, {0, 0, 21, 3}, TBitmapScaleQuality::Linear, false);
  // The step is (source - 1) / (destination - 1): 10 / 20 across and 4 / 2 down.
  EXPECT_FLOAT_EQ(t.Scaling().X, 0.5f);
  EXPECT_FLOAT_EQ(t.Scaling().Y, 2.0f);
  EXPECT_EQ(t.ValuesX().size(), 21u);
  EXPECT_EQ(t.ValuesY().size(), 3u);
}

TEST(TMappingAxis, FlattensAndSummarisesRunsOfLists) {
  const TMappingTableEntries entries = {{{3, 256}}, {{2, 100}, {4, 200}, {5, -44}}, {{7, 128}, {6, 128}}, {}};
  const TMappingAxis axis(entries);
  ASSERT_EQ(axis.Points, 3);
  // Short lists are padded with their first position and weight 0.
  EXPECT_EQ(axis.Positions, (std::vector<int32_t>{3, 3, 3, 2, 4, 5, 7, 6, 7, 0, 0, 0}));
  EXPECT_EQ(axis.Weights, (std::vector<int32_t>{256, 0, 0, 100, 200, -44, 128, 128, 0, 0, 0, 0}));
  EXPECT_EQ(axis.LongestOf(0, 1), 1);
  EXPECT_EQ(axis.LongestOf(2, 4), 2);
  EXPECT_EQ(axis.PositionRange(0, 1), (std::pair{3, 3}));
  // Both ends of the range are inclusive.
  EXPECT_EQ(axis.PositionRange(1, 3), (std::pair{2, 7}));
  // An empty list references nothing: the range stays empty.
  const auto [lo, hi] = axis.PositionRange(3, 4);
  EXPECT_GT(lo, hi);
  // Absolute weights are summed per list: 100 + 200 + 44 = 344, more than the 256 of the signed
  // sum.
  EXPECT_EQ(axis.LargestMagnitude(0, 4), 344);
  EXPECT_EQ(axis.LargestMagnitude(2, 3), 256);
  EXPECT_FALSE(axis.NonNegative(0, 2));
  EXPECT_TRUE(axis.NonNegative(2, 4));
}
