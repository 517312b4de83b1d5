/*
 * Holds the random generator to an exact sequence of seeds and the paper texture to its wrapping.
 * The seed is the generator's whole state, so the shortcuts that draw two or three values, skip
 * ahead or give a fraction are run beside a second generator that draws singly, and both results
 * and seeds must agree. The paper takes a generator only to choose its random offset.
 */
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.PaperData.h"

#include <gtest/gtest.h>

namespace {

TEST(PaintCoreRandom, FollowsTheGeneratorFromSeedZero) {
  TPaintCoreRandom random;
  EXPECT_EQ(random.Value(0, 100), 0);
  EXPECT_EQ(random.Seed(), 1u);
  // The new seed scaled to the range explains the result: 134775814 * 100 / 2^32 is about 3.1, so
  // 3.
  EXPECT_EQ(random.Value(0, 100), 3);
  EXPECT_EQ(random.Seed(), 134775814u);
  // An empty range returns its lower end but still uses up a draw, as the changed seed shows;
  // skipping that draw would shift the values after it.
  EXPECT_EQ(random.Value(5, 5), 5);
  EXPECT_NE(random.Seed(), 134775814u);
}

TEST(PaintCoreRandom, RangesHold) {
  TPaintCoreRandom random(10, 20);
  random.SetSeed(12345);
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = random.Value();
    EXPECT_GE(v, 10);
    EXPECT_LT(v, 20);
    // The float range stops short of its upper end: for 0 to 0.5 nothing above about 0.499 may
    // come.
    const float f = random.Value(0.0f, 0.5f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 0.499f + 1e-6f);
  }
  EXPECT_EQ(random.Value(INT32_MIN, INT32_MIN), INT32_MIN);
}

// A pair or a triple of draws gives what the draws one after the other give, and leaves the
// same seed.
TEST(PaintCoreRandom, PairsAndTriplesDrawAsSingleDraws) {
  struct TCase {
    uint32_t Seed, N, M, K;
  };
  for (const TCase& c : {TCase{0, 10, 10, 359}, TCase{12345, 0, 7, 1}, TCase{0xFFFFFFFFu, 1000, 0, 0xFFFFFFFFu},
                         TCase{0x80000000u, 0xFFFFFFFFu, 3, 2}, TCase{7, 1, 1, 1}}) {
    TPaintCoreRandom single, pair, triple;
    single.SetSeed(c.Seed);
    pair.SetSeed(c.Seed);
    triple.SetSeed(c.Seed);
    for (int i = 0; i < 50; ++i) {
      const uint32_t a = single.Next(c.N), b = single.Next(c.M);
      uint32_t first = 0, second = 0;
      pair.NextTwo(c.N, c.M, first, second);
      ASSERT_EQ(first, a) << c.Seed << " draw " << i;
      ASSERT_EQ(second, b) << c.Seed << " draw " << i;
      ASSERT_EQ(pair.Seed(), single.Seed());
      const uint32_t d = single.Next(c.K);
      // Keeps the pair's generator level with the other two, which have made three draws by the
      // end of the round; otherwise the next round would start from another seed.
      pair.Next(c.K);
      uint32_t third = 0;
      triple.NextThree(c.N, c.M, c.K, first, second, third);
      ASSERT_EQ(first, a) << c.Seed << " triple " << i;
      ASSERT_EQ(second, b) << c.Seed << " triple " << i;
      ASSERT_EQ(third, d) << c.Seed << " triple " << i;
      ASSERT_EQ(triple.Seed(), single.Seed());
    }
  }
}

// The inline fraction draws what Value(0.0f, 1.0f) draws, and leaves the same seed.
TEST(PaintCoreRandom, SkipAdvancesAsThatManyDraws) {
  for (const uint64_t count : {uint64_t(0), uint64_t(1), uint64_t(2), uint64_t(7), uint64_t(1000), uint64_t(65539)}) {
    for (const uint32_t seed : {0u, 1u, 0xDEADBEEFu}) {
      TPaintCoreRandom drawn, skipped;
      drawn.SetSeed(seed);
      skipped.SetSeed(seed);
      // Skip is given no range, so the seed may depend only on the number of draws, not on the 10
      // passed here.
      for (uint64_t i = 0; i < count; ++i) drawn.Next(10);
      skipped.Skip(count);
      EXPECT_EQ(skipped.Seed(), drawn.Seed()) << count << " from " << seed;
    }
  }
  // The generator's period is 2^32: that many steps come back to the seed.
  TPaintCoreRandom random;
  random.SetSeed(12345);
  random.Skip(uint64_t(1) << 32);
  EXPECT_EQ(random.Seed(), 12345u);
}

TEST(PaintCoreRandom, FractionDrawsAsTheUnitRange) {
  for (const uint32_t seed : {0u, 1u, 12345u, 0x80000000u, 0xFFFFFFFFu}) {
    TPaintCoreRandom value, fraction;
    value.SetSeed(seed);
    fraction.SetSeed(seed);
    for (int i = 0; i < 2000; ++i) {
      const float expected = value.Value(0.0f, 1.0f);
      ASSERT_EQ(fraction.Fraction(), expected) << "seed " << seed << " draw " << i;
      ASSERT_EQ(fraction.Seed(), value.Seed());
    }
  }
}

TEST(PaintCoreRandom, GeneratorsDoNotShareState) {
  TPaintCoreRandom a, b;
  a.Value(0, 100);
  EXPECT_EQ(b.Seed(), 0u);
}

TEST(PaperData, RepeatsTheTextureInBothDirections) {
  TPaintCoreBuffer texture = TPaintCoreBuffer::Create(100, 50, TZTKColorFormat::Gray8);
  for (int32_t y = 0; y < 50; ++y)
    for (int32_t x = 0; x < 100; ++x) *texture.Pixel(x, y) = static_cast<uint8_t>(x + y);
  TPaintCorePaperData paper(texture.View());
  // Pointers are compared, not values: the paper hands out texels of the viewed texture itself,
  // which must therefore outlive it.
  EXPECT_EQ(paper.GetValue(-1, -1), texture.Pixel(99, 49));
  EXPECT_EQ(paper.GetValue(100, 50), texture.Pixel(0, 0));
  // Negative coordinates wrap upwards: -2147483648 modulo 100 is 52, and 2147483647 modulo 50 is
  // 47.
  EXPECT_EQ(paper.GetValue(INT32_MIN, INT32_MAX), texture.Pixel(52, 47));
  TPaintCoreRandom random;
  random.Value(0, 100);
  paper.Update(true, random);
  EXPECT_LE(paper.Offset().X, 98);
  EXPECT_LE(paper.Offset().Y, 48);
  // Without the random choice the offset goes back to the origin instead of keeping the last one.
  paper.Update(false, random);
  EXPECT_EQ(paper.Offset(), (TPoint{0, 0}));
}

TEST(PaperData, WithoutTextureEveryTexelIsFull) {
  TPaintCorePaperData paper;
  TPaintCoreRandom random;
  paper.Update(true, random);
  // With no texture there is still a readable texel of 255 at whatever position is asked, even
  // after a random update.
  EXPECT_EQ(*paper.GetValue(5, -7), 255);
}

}  // namespace
