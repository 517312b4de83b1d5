#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Records every dab instead of rendering it; refuses dabs while Accept is False.
class TProbeType : public TPaintCoreBrushTypeStroke {
public:
  using TPaintCoreBrushTypeStroke::TPaintCoreBrushTypeStroke;
  TPaintCoreType ID() const override { return 99; }
  bool PrepareDab() override { return Accept; }
  void PaintDab() override {
    TPaintCoreBrushTypeStroke::PaintDab();
    Dabs.push_back(FCurrentPaintPoint);
  }
  std::vector<TPaintCorePaintPoint> Dabs;
  bool Accept = true;
};

TPaintCorePaintInput Fixed(int32_t x, int32_t y, int32_t pressure = 65536) {
  return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, pressure, 0, 0);
}
TPaintCorePaintInput At(double x, double y) { return Fixed(FloatToFixed(float(x)), FloatToFixed(float(y))); }

class PaintCoreBrushTypeStrokeTest : public testing::Test {
protected:
  void Start(bool antiAlias, uint16_t size, uint8_t spacing, uint8_t minSpacing, const TPaintCorePaintInput& start) {
    TPaintCorePaintSettings settings;
    settings.BrushSettings.Size_Size = size;
    settings.BrushSettings.Spacing_Spacing = spacing;
    settings.BrushSettings.Spacing_MinSpacing = minSpacing;
    settings.BrushSettings.General_AntiAlias = antiAlias ? 1 : 0;
    Data.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::AntiAlias});
    Type.PaintStart(Data, start);
    Type.PaintReady();
  }
  std::vector<int32_t> XPositions() const {
    std::vector<int32_t> xs;
    for (const TPaintCorePaintPoint& p : Type.Dabs) xs.push_back(p.XPos);
    return xs;
  }

  TPaintCoreRegistry Registry;
  TPaintCoreRandom Random;
  TPaintCorePaintData Data{Random};
  TProbeType Type{Registry};
};

TEST_F(PaintCoreBrushTypeStrokeTest, SpacingDistancesFollowTheBrushSize) {
  struct TCase {
    uint16_t Size;
    uint8_t Spacing, MinSpacing;
    double Pixels, AntiAlias;
  };
  const TCase cases[] = {
      {20, 25, 1, 2.594, 170000 / 65536.0},  // the first segment's example
      {100, 100, 1, 51.88, 51.88},           // about 0.52 brush sizes
      {999, 1, 20, 103.66, 103.66},          // the minimum wins
      {999, 250, 1, 1295.72, 169.99},         // only the anti-aliased walk caps spacing x size
      {1, 1, 1, 1.0, 1.0},                   // never closer than a pixel
  };
  for (const TCase& c : cases) {
    EXPECT_NEAR(TPaintCoreBrushTypeStroke::PixelSpacing(c.Size, c.Spacing, c.MinSpacing), c.Pixels, 0.01) << c.Size;
    EXPECT_NEAR(TPaintCoreBrushTypeStroke::AntiAliasSpacing(c.Size, c.Spacing, c.MinSpacing) / 65536.0, c.AntiAlias,
                0.01)
        << c.Size;
  }
  EXPECT_EQ(TPaintCoreBrushTypeStroke::AntiAliasSpacing(20, 25, 1), 170000);
}

TEST_F(PaintCoreBrushTypeStrokeTest, TheFirstSegmentOfBothWalks) {
  Start(false, 20, 25, 1, At(10, 10));
  EXPECT_FALSE(Type.AntiAliased());
  Type.PaintTo(At(13, 10));
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{10, 13}));
  EXPECT_EQ(Type.Dabs[0].YPos, 10);
  EXPECT_EQ(Type.Dabs[0].XFrac, 0.0f);
  EXPECT_EQ(Type.LastPoint(), (TPoint{13, 10}));

  Type.Dabs.clear();
  Start(true, 20, 25, 1, At(10, 10));
  EXPECT_TRUE(Type.AntiAliased());
  Type.PaintTo(At(13, 10));
  ASSERT_EQ(Type.Dabs.size(), 2u);
  EXPECT_EQ(Type.Dabs[0].XPos, 10);
  EXPECT_EQ(Type.Dabs[0].XFrac, 0.0f);
  EXPECT_EQ(Type.Dabs[1].XPos, 12);
  EXPECT_NEAR(Type.Dabs[1].XFrac, 260 * 655 / 65536.0 - 2, 1e-4);
  EXPECT_EQ(Type.PixelDistanceAA(), 40 * 655);
  // The distance carries into the next segment.
  Type.PaintTo(At(13.5, 10));
  EXPECT_EQ(Type.Dabs.size(), 2u);
  EXPECT_EQ(Type.PixelDistanceAA(), 40 * 655 + 51 * 655);
}

TEST_F(PaintCoreBrushTypeStrokeTest, DabsLieOneSpacingApart) {
  Start(false, 100, 100, 1, At(0, 0));
  Type.PaintTo(At(300, 0));
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{0, 52, 104, 156, 208, 260}));
  Type.Dabs.clear();
  Start(true, 999, 250, 1, At(0, 0));
  Type.PaintTo(At(400, 0));
  ASSERT_EQ(Type.Dabs.size(), 3u);
  EXPECT_NEAR(Type.Dabs[1].XPos + Type.Dabs[1].XFrac, 170.0, 0.1);
}

TEST_F(PaintCoreBrushTypeStrokeTest, ASegmentShorterThanAPixelOffersItsStartAndMiddle) {
  Start(false, 1, 1, 1, At(4, 4));
  Type.PaintTo(At(5.9, 4));
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(Type.LastPoint(), (TPoint{5, 4}));
}

TEST_F(PaintCoreBrushTypeStrokeTest, IgnoredPointsArePaintedWhereTheyAre) {
  for (bool antiAlias : {false, true}) {
    Type.Dabs.clear();
    Start(antiAlias, 20, 25, 1, At(10, 10));
    TPaintCorePaintInput point = At(40.5, 7.25);
    point.Spacing = TPaintCorePaintSpacing::Ignore;
    Type.PaintTo(point);
    ASSERT_EQ(Type.Dabs.size(), 1u);
    EXPECT_EQ(Type.Dabs[0].XPos, 40);
    EXPECT_EQ(Type.Dabs[0].XFrac, 0.5f);
    EXPECT_EQ(Type.Dabs[0].YFrac, 0.25f);
    EXPECT_EQ(Type.StartPoint(), At(10, 10));
    Type.PaintTo(At(10, 10), point);
    EXPECT_EQ(Type.Dabs.size(), 2u);
  }
}

TEST_F(PaintCoreBrushTypeStrokeTest, RefusedDabsStillCountAsPlaced) {
  Start(false, 20, 25, 1, At(10, 10));
  Type.Accept = false;
  Type.PaintTo(At(13, 10));
  EXPECT_TRUE(Type.Dabs.empty());
  EXPECT_EQ(Type.LastPoint(), (TPoint{13, 10}));
  Start(true, 20, 25, 1, At(10, 10));
  Type.PaintTo(At(13, 10));
  EXPECT_EQ(Type.PixelDistanceAA(), 40 * 655);
}

TEST_F(PaintCoreBrushTypeStrokeTest, PenValuesMoveLinearlyAlongTheWalk) {
  // The whole-pixel walk steps one pixel at a time, so the pressure follows the position.
  Start(false, 10, 20, 1, Fixed(0, 0, 0));
  Type.PaintTo(Fixed(100 * 65536, 0, 65536));
  ASSERT_GT(Type.Dabs.size(), 10u);
  for (const TPaintCorePaintPoint& p : Type.Dabs) EXPECT_NEAR(p.Pressure / 65536.0, p.XPos / 100.0, 0.01) << p.XPos;
  // The anti-aliased walk adds whole 16.16 units per 655/65536 pixel: 7 for 6.55, so the
  // pressure rises in equal steps, a little faster than the position, up to the clamp.
  Type.Dabs.clear();
  Start(true, 10, 20, 1, Fixed(0, 0, 0));
  Type.PaintTo(Fixed(100 * 65536, 0, 65536));
  ASSERT_GT(Type.Dabs.size(), 10u);
  for (std::size_t i = 2; i < Type.Dabs.size(); ++i) {
    if (Type.Dabs[i].Pressure == 65536) break;
    EXPECT_NEAR(Type.Dabs[i].Pressure - Type.Dabs[i - 1].Pressure, Type.Dabs[1].Pressure - Type.Dabs[0].Pressure, 1);
  }
}

TEST_F(PaintCoreBrushTypeStrokeTest, WalksLeftOfAndAboveTheOriginAndAcrossTheWholeRange) {
  Start(false, 20, 25, 1, At(-20, -10));
  Type.PaintTo(At(-5, -10));
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{-20, -17, -14, -11, -8, -5}));
  EXPECT_EQ(Type.Dabs[0].YPos, -10);
  for (bool antiAlias : {false, true}) {
    Type.Dabs.clear();
    Start(antiAlias, 999, 250, 1, At(-32767, -32767));
    Type.PaintTo(At(32767, 32767));
    ASSERT_GT(Type.Dabs.size(), 10u);
    EXPECT_EQ(Type.Dabs.front().XPos, -32767);
    for (std::size_t i = 1; i < Type.Dabs.size(); ++i) {
      EXPECT_GT(Type.Dabs[i].XPos, Type.Dabs[i - 1].XPos);
      EXPECT_EQ(Type.Dabs[i].XPos, Type.Dabs[i].YPos);
    }
    EXPECT_LE(Type.Dabs.back().XPos, 32767);
  }
}

class PaintCoreNegativeStrokeTest : public TPaintCoreStrokeTest {};

TEST_F(PaintCoreNegativeStrokeTest, AStrokeFromOffTheLayerPaintsWhereItCrossesIt) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
  ASSERT_TRUE(Stroke(Brush(), {At(-40, -40), At(30, 30)}));
  EXPECT_TRUE(Errors.isEmpty());
  for (int32_t p : {0, 10, 25}) EXPECT_EQ(Pixel(layer, p, p), (std::vector<uint8_t>{0, 0, 0, 255})) << p;
  EXPECT_EQ(Pixel(layer, 60, 2), (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
