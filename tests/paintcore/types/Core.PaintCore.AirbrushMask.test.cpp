#include "paintcore/types/Core.PaintCore.AirbrushMask.h"

#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

class PaintCoreAirbrushMaskTest : public TPaintCoreTest {
protected:
  // A stroke of a size-21 soft circle, or of the given mask.
  void Start(uint8_t flow, uint8_t feature, TPaintCoreBuffer brush = BuildBrushMask(TPaintCoreBrushShape::Circle, 21, 0,
                                                                                   100, 0, TPaintCoreBrushProfile::Medium)) {
    TPaintCorePaintSettings settings = Settings();
    settings.BrushSettings.Size_Size = 21;
    PaintData.Setup(settings, std::make_shared<TPaintCoreBrushData>(std::move(brush)), TPaintCoreQuality::Linear, {});
    PaintData.BrushSettings().Airbrush_Flow = flow;
    PaintData.BrushSettings().General_Feature = feature;
    Random.SetSeed(12345);
  }
  // The generator's seed after n draws from the test's start.
  static uint32_t SeedAfter(int n) {
    TPaintCoreRandom random;
    random.SetSeed(12345);
    for (int i = 0; i < n; ++i) random.Next(10);
    return random.Seed();
  }
  static bool Equal(const TPaintCoreBuffer& a, const TPaintCoreBuffer& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && std::memcmp(a.Data(), b.Data(), a.Size()) == 0;
  }
  static int32_t Covered(const TPaintCoreBuffer& mask) {
    int32_t count = 0;
    const auto* v = reinterpret_cast<const uint16_t*>(mask.Data());
    for (int32_t i = 0; i < mask.Width() * mask.Height(); ++i) count += v[i] != 0;
    return count;
  }

  TPaintCoreAirbrushMask Mask;
};

TEST_F(PaintCoreAirbrushMaskTest, FlowSetsTheNumberOfDroplets) {
  const int32_t r = (BuildBrushMask(TPaintCoreBrushShape::Circle, 21, 0, 100, 0, TPaintCoreBrushProfile::Medium).Height() - 1) / 2;
  struct TCase {
    uint8_t Flow;
    int Attempts;
  };
  for (const TCase& c : {TCase{1, 1}, TCase{5, 1}, TCase{6, r + 1}, TCase{100, 16 * r + 1}}) {
    Start(c.Flow, 3);
    const TPaintCoreBuffer soft = Mask.BuildSoft(PaintData);
    EXPECT_EQ(Random.Seed(), SeedAfter(2 * c.Attempts)) << int(c.Flow);
    Random.SetSeed(12345);
    const TPaintCoreBuffer pixel = Mask.BuildPixel(PaintData);
    EXPECT_EQ(Random.Seed(), SeedAfter(2 * c.Attempts)) << int(c.Flow);
    EXPECT_EQ(soft.Width(), PaintData.BrushData()->Mask().Width());
    EXPECT_EQ(pixel.Height(), PaintData.BrushData()->Mask().Height());
  }
  Start(100, 3);
  EXPECT_GT(Covered(Mask.BuildSoft(PaintData)), 20);
}

// The spray blends each droplet only across the covered part of its rows; the pixels must be
// those of blending every droplet pixel, for every droplet size and across many dabs.
TEST_F(PaintCoreAirbrushMaskTest, SpansGiveThePixelsOfWholeDroplets) {
  const auto reference = [](const TPaintCorePaintData& paintData, TPaintCoreRandom& random) {
    const TPaintCoreBufferView brush = paintData.BrushData()->Mask().View();
    TPaintCoreBuffer result = TPaintCoreBuffer::Create(brush.Width, brush.Height, brush.Format);
    result.Fill(0);
    const TPaintCoreBrushSettings& settings = paintData.BrushSettings();
    const int32_t size = std::max<int32_t>(1, std::min<int32_t>(settings.General_Feature, settings.Size_Size));
    const TPaintCoreBuffer droplet =
        BuildBrushMask(TPaintCoreBrushShape::Circle, uint16_t(size), 0, 100, 0, TPaintCoreBrushProfile::Medium);
    if (droplet.Width() > result.Width() || droplet.Height() > result.Height()) return result;
    const auto at = [](const auto& buffer, int32_t x, int32_t y) {
      return reinterpret_cast<uint16_t*>(const_cast<uint8_t*>(buffer.Pixel(x, y)));
    };
    const int32_t c = (result.Height() - 1) / 2, h = droplet.Height() / 2;
    for (int64_t n = 0; n <= int64_t(settings.Airbrush_Flow / 6) * c; ++n) {
      const int32_t x = h + int32_t(random.Next(uint32_t(result.Width() - droplet.Width())));
      const int32_t y = h + int32_t(random.Next(uint32_t(result.Height() - droplet.Height())));
      if ((x - c) * (x - c) + (y - c) * (y - c) >= c * c) continue;
      const uint32_t m = *at(brush, x, y);
      if (m == 0) continue;
      for (int32_t i = 0; i < droplet.Height(); ++i)
        for (int32_t j = 0; j < droplet.Width(); ++j) {
          const uint32_t d = *at(droplet, j, i);
          uint16_t& t = *at(result, x - h + j, y - h + i);
          if (d != 0) t = d == 0x8000 ? uint16_t(m) : uint16_t((m * d + (0x8000u - d) * t) >> 15);
        }
    }
    return result;
  };
  for (uint8_t feature : {0, 1, 2, 3, 7, 12, 20}) {
    SCOPED_TRACE(int(feature));
    Start(100, feature);
    TPaintCoreRandom expected;
    expected.SetSeed(Random.Seed());
    for (int dab = 0; dab < 20; ++dab) {
      const TPaintCoreBuffer soft = Mask.BuildSoft(PaintData);
      ASSERT_TRUE(Equal(soft, reference(PaintData, expected))) << "dab " << dab;
      ASSERT_EQ(Random.Seed(), expected.Seed());
    }
  }
}

// The pixel spray against its plain form, across many dabs and brush sizes.
TEST_F(PaintCoreAirbrushMaskTest, PixelSpraysSetTheBrushValueAtEveryLandingDraw) {
  const auto reference = [](const TPaintCorePaintData& paintData, TPaintCoreRandom& random) {
    const TPaintCoreBuffer& brush = paintData.BrushData()->Mask();
    TPaintCoreBuffer result = TPaintCoreBuffer::Create(brush.Width(), brush.Height(), brush.Format());
    result.Fill(0);
    const int32_t c = (result.Height() - 1) / 2;
    for (int64_t n = 0; n <= int64_t(c) * (paintData.BrushSettings().Airbrush_Flow / 6); ++n) {
      const auto x = int32_t(random.Next(uint32_t(result.Width() - 1)));
      const auto y = int32_t(random.Next(uint32_t(result.Height() - 1)));
      if ((x - c) * (x - c) + (y - c) * (y - c) < c * c)
        std::memcpy(result.Pixel(x, y), brush.Pixel(x, y), sizeof(uint16_t));
    }
    return result;
  };
  for (uint16_t size : {3, 10, 21, 64}) {
    SCOPED_TRACE(size);
    Start(100, 1, BuildBrushMask(TPaintCoreBrushShape::Circle, size, 0, 100, 0, TPaintCoreBrushProfile::Medium));
    TPaintCoreRandom expected;
    expected.SetSeed(Random.Seed());
    TPaintCoreBuffer kept;
    for (int dab = 0; dab < 10; ++dab) {
      Mask.BuildPixel(PaintData, kept);
      ASSERT_TRUE(Equal(kept, reference(PaintData, expected))) << "dab " << dab;
      ASSERT_EQ(Random.Seed(), expected.Seed());
    }
  }
}

// One buffer kept from dab to dab while the brush size and the droplet change gives every
// spray as a new buffer does.
TEST_F(PaintCoreAirbrushMaskTest, AKeptBufferSpraysAsANewOne) {
  TPaintCoreBuffer kept;
  for (uint16_t size : {31, 9, 21, 50, 9}) {
    for (uint8_t feature : {1, 4, 12}) {
      SCOPED_TRACE(testing::Message() << "size " << size << " feature " << int(feature));
      Start(80, feature, BuildBrushMask(TPaintCoreBrushShape::Circle, size, 0, 100, 0, TPaintCoreBrushProfile::Medium));
      PaintData.BrushSettings().Size_Size = size;
      Mask.BuildSoft(PaintData, kept);
      const uint32_t seed = Random.Seed();
      Random.SetSeed(12345);
      TPaintCoreAirbrushMask fresh;
      ASSERT_TRUE(Equal(kept, fresh.BuildSoft(PaintData)));
      EXPECT_EQ(Random.Seed(), seed);
    }
  }
}

TEST_F(PaintCoreAirbrushMaskTest, FeatureZeroSpraysDropletsOfOnePixelSize) {
  Start(60, 0);
  const TPaintCoreBuffer zero = Mask.BuildSoft(PaintData);
  Start(60, 1);
  const TPaintCoreBuffer one = Mask.BuildSoft(PaintData);
  EXPECT_TRUE(Equal(zero, one));
  EXPECT_GT(Covered(one), 0);
  Start(60, 5);
  EXPECT_FALSE(Equal(Mask.BuildSoft(PaintData), one));
}

TEST_F(PaintCoreAirbrushMaskTest, AMaskOfHeightOneHasNoRoomForDroplets) {
  TPaintCoreBuffer line = TPaintCoreBuffer::Create(9, 1, TZTKColorFormat::Gray16);
  std::fill_n(reinterpret_cast<uint16_t*>(line.Data()), 9, uint16_t(0x8000));
  Start(100, 1, std::move(line));
  EXPECT_EQ(Covered(Mask.BuildSoft(PaintData)), 0);
  EXPECT_EQ(Covered(Mask.BuildPixel(PaintData)), 0);
}

TEST_F(PaintCoreAirbrushMaskTest, DropletsStayInsideTheCircleAndTakeTheBrushValue) {
  Start(100, 1);
  const TPaintCoreBuffer pixel = Mask.BuildPixel(PaintData);
  const TPaintCoreBuffer& brush = PaintData.BrushData()->Mask();
  const int32_t c = (pixel.Height() - 1) / 2;
  for (int32_t y = 0; y < pixel.Height(); ++y)
    for (int32_t x = 0; x < pixel.Width(); ++x) {
      const uint16_t v = *reinterpret_cast<const uint16_t*>(pixel.Pixel(x, y));
      if (v == 0) continue;
      EXPECT_LT((x - c) * (x - c) + (y - c) * (y - c), c * c);
      EXPECT_EQ(v, *reinterpret_cast<const uint16_t*>(brush.Pixel(x, y)));
    }
}

TEST(PaintCoreAirbrushMaskBristlesTest, LargerDropletsUseTheLargestSlot) {
  TPaintCoreAirbrushMaskBristles bristles;
  const TPaintCoreBuffer& largest = bristles.Get(20);
  EXPECT_EQ(&bristles.Get(25), &largest);
  EXPECT_EQ(&bristles.Get(255), &largest);
  EXPECT_EQ(largest.Format(), TZTKColorFormat::Gray16);
  EXPECT_GE(largest.Width(), 20);
  EXPECT_NE(&bristles.Get(3), &largest);
  bristles.Clear();
  EXPECT_FALSE(bristles.Get(20).IsEmpty());
}

}  // namespace
