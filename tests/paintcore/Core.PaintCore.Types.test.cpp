/*
 * Pins down the fixed-point rounding, the point constructors and the feature set's bit layout with
 * exact values.
 */
#include "paintcore/Core.PaintCore.Types.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PaintCoreFixed, FixedRoundAddsBeforeTruncating) {
  const struct {
    TPaintCoreFixed Value;
    int32_t Expected;
  } cases[] = {{98303, 1}, {98304, 1}, {98305, 2}, {-65536, 0}, {0, 0}, {-98304, -1}, {INT32_MAX, 32768}};
  // The expected values match adding 32767 and then dividing by 65536 towards zero: 98304 (1.5)
  // stays at 1, 98305 gives 2, and -65536 gives 0. For INT32_MAX the sum no longer fits 32 bits.
  for (const auto& c : cases) EXPECT_EQ(PaintCoreFixedRound(c.Value), c.Expected) << c.Value;
}

TEST(PaintCoreFixed, PointsFromIntegers) {
  EXPECT_EQ(TPaintCoreFixedPoint::Create({3, -2}), (TPaintCoreFixedPoint{196608, -131072}));
  EXPECT_EQ(TPaintCoreFixedPoint::Zero(), (TPaintCoreFixedPoint{0, 0}));
  EXPECT_EQ(TPaintCoreFloatPoint::Create(1.5f, -2), (TPaintCoreFloatPoint{1.5f, -2}));
}

TEST(PaintCoreFeatures, HoldAllFortyFiveFeatures) {
  TPaintCoreFeatures features{TPaintCoreFeature::Size, TPaintCoreFeature::ImpastoDepth};
  EXPECT_EQ(features.Bits(), (uint64_t(1) << 44) | 1);
  EXPECT_TRUE(features.Contains(TPaintCoreFeature::ImpastoDepth));
  EXPECT_FALSE(features.Contains(TPaintCoreFeature::Method));
  features.Include(TPaintCoreFeature::Method);
  EXPECT_TRUE(features.Contains(TPaintCoreFeature::Method));
  // Bits above 44, the highest feature, are dropped.
  EXPECT_EQ(TPaintCoreFeatures::FromBits(~uint64_t(0)).Bits(), (uint64_t(1) << 45) - 1);
}

}  // namespace
