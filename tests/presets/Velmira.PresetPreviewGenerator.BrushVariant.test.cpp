/*
 * Checks what TBrushVariantPreviewGenerator draws for a brush variant. StrokePoints is tested
 * alone as plain arithmetic; tips and strokes are drawn by a generator that works with a
 * TPaintCore engine, and the tests probe or scan for pixels that differ from the fill instead of
 * comparing whole pictures. The strokes of a test share one engine, so several tests also check
 * that painting has ended after a request. The last test shows that a clone stroke depends on the
 * active variant as well as on its own brush.
 */
#include "presets/Velmira.PresetPreviewGenerator.BrushVariant.h"

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "platform/Velmira.PreviewImaging.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.SettingsOnlyBrushVariant.h"
#include "tests/support/Velmira.TestPaintPresets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BrushVariantPreviewTests {

// A circular brush of the method, category and size at full opacity.
std::shared_ptr<IBrushVariant> Brush(TPaintCoreMethod method, TPaintCoreCategory category, uint16_t size) {
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.General_BrushType = 0;
  settings.General_BrushMethod = method;
  settings.General_BrushCategory = category;
  settings.Size_Size = size;
  settings.Opacity_Opacity = 100;
  return std::make_shared<TSettingsOnlyBrushVariant>(settings);
}

class BrushVariantPreview : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Engine->Initialize();
  }
  // The generator was built with the engine and goes first, then the engine, both before the base
  // class tears down. Left to the members' own destruction, they would live until after TearDown.
  void TearDown() override {
    Generator.reset();
    Engine.reset();
    TEngineTest::TearDown();
  }
  static uint32_t At(const TPresetPreviewBitmap& bitmap, int32_t x, int32_t y) {
    return bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)];
  }
  // The rows that hold a pixel other than fill.
  static std::pair<int32_t, int32_t> PaintedRows(const TPresetPreviewBitmap& bitmap, uint32_t fill) {
    // A blank picture gives top = Height and bottom = -1, so a row count taken from the two comes
    // out negative.
    int32_t top = bitmap.Height, bottom = -1;
    for (int32_t y = 0; y < bitmap.Height; ++y)
      for (int32_t x = 0; x < bitmap.Width; ++x)
        if (At(bitmap, x, y) != fill) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return {top, bottom};
  }

  // The pixels of clearly unequal red, green and blue: only the clone picture has them.
  static int32_t ColouredPixels(const TPresetPreviewBitmap& bitmap) {
    int32_t count = 0;
    for (const uint32_t pixel : bitmap.Pixels) {
      // A pixel 0xFFC86432 has 200, 100 and 50, a spread of 150 that counts; a grey has a spread
      // of 0.
      const int32_t r = int32_t(pixel >> 16 & 0xFF), g = int32_t(pixel >> 8 & 0xFF), b = int32_t(pixel & 0xFF);
      if (std::max({r, g, b}) - std::min({r, g, b}) > 60)
        ++count;
    }
    return count;
  }

  std::shared_ptr<TPaintCore> Engine = std::make_shared<TPaintCore>(3);
  TBrushLibraryKit Kit;
  std::shared_ptr<TTestPaintPresets> Presets = std::make_shared<TTestPaintPresets>(Kit.Library);
  std::unique_ptr<TBrushVariantPreviewGenerator> Generator = std::make_unique<TBrushVariantPreviewGenerator>(
      Engine, Presets, nullptr, std::make_shared<TPreviewImaging>());
};

} // namespace BrushVariantPreviewTests

using namespace BrushVariantPreviewTests;

TEST(BrushVariantPreviewStroke, ASineOfPointsWithThePressureAndSpeedRamps) {
  const auto points = TBrushVariantPreviewGenerator::StrokePoints(200, 60);
  ASSERT_EQ(points.size(), 150u);
  EXPECT_EQ(points.front().X, 33);
  EXPECT_EQ(points.back().X, 182);
  EXPECT_EQ(points.front().Y, 30);
  int32_t lowest = 30, highest = 30;
  for (const auto& p : points) {
    lowest = std::min(lowest, p.Y);
    highest = std::max(highest, p.Y);
  }
  // The wave swings a sixth of the height around the middle: 30 - 10 and 30 + 10.
  EXPECT_EQ(lowest, 20);
  EXPECT_EQ(highest, 40);
  // Pressure fits i / 100 up to point 100, then drops at once to (149 - i) / 100, which is 0.48 at
  // 101 and 0 at the last point. Speed climbs the same way, holds 1 up to 124 and then falls as
  // (149 - i) / 25, or 0.96 at 125.
  const struct {
    size_t Index;
    float Pressure, Speed;
  } ramps[] = {{0, 0.0f, 0.0f},     {50, 0.5f, 0.5f},    {100, 1.0f, 1.0f}, {101, 0.48f, 1.0f},
               {123, 0.26f, 1.0f},  {124, 0.25f, 1.0f},  {125, 0.24f, 0.96f}, {149, 0.0f, 0.0f}};
  for (const auto& r : ramps) {
    EXPECT_FLOAT_EQ(points[r.Index].Pressure, r.Pressure) << r.Index;
    EXPECT_FLOAT_EQ(points[r.Index].Speed, r.Speed) << r.Index;
  }
  // The direction follows the wave: down the picture at the start, up after the first crest.
  EXPECT_EQ(points.front().Direction, 0.0f);
  EXPECT_GT(points[20].Direction, 0.0f);
  EXPECT_LT(points[20].Direction, 90.0f);
  // Directions are degrees without a sign, so a rising slope is, say, 315 and not -45.
  EXPECT_GT(points[60].Direction, 270.0f);
}

TEST_F(BrushVariantPreview, ATipIsTheMaskCentredAndLimitedToTheRequest) {
  const auto settings = TPreviewSettings::Create({22, 22}, {TPreviewFlag::Tip, TPreviewFlag::Defaults});
  const TPresetPreviewBitmap tip = Generator->GetPreview(Brush(0, 0, 999), settings);
  ASSERT_EQ(tip.Width, 22);
  ASSERT_EQ(tip.Height, 22);
  // The brush's soft edge fades from the colour at the centre to the fill.
  EXPECT_LT(At(tip, 11, 11) & 0xFFu, At(tip, 11, 5) & 0xFFu);
  EXPECT_LT(At(tip, 11, 5) & 0xFFu, settings.Fill & 0xFFu);
  // A size of 999 is limited to 22 - 8 = 14: the border of four pixels stays fill.
  const auto [top, bottom] = PaintedRows(tip, settings.Fill);
  // Centred, a size of 14 covers rows 4 to 17; the bounds leave one row of play on both sides.
  EXPECT_GE(top, 3);
  EXPECT_LE(bottom, 18);
  // A blank picture would pass the two bounds above, but not this one.
  EXPECT_GE(bottom - top + 1, 13);
  for (int32_t x = 0; x < 22; ++x)
    EXPECT_EQ(At(tip, x, 0), settings.Fill);
}

TEST_F(BrushVariantPreview, AStrokeIsPaintedByTheEngineAndLimitedToAThirdOfTheHeight) {
  TPreviewSettings settings = TPreviewSettings::Create({200, 60}, {TPreviewFlag::Stroke, TPreviewFlag::Defaults});
  settings.Fill = 0xFFFFFFFFu;
  const TPresetPreviewBitmap stroke = Generator->GetPreview(Brush(0, 0, 999), settings);
  ASSERT_EQ(stroke.Width, 200);
  ASSERT_EQ(stroke.Height, 60);
  EXPECT_FALSE(Engine->IsPainting());
  // Size 20 around y 20 .. 40: the paint stays clear of the top and bottom rows.
  const auto [top, bottom] = PaintedRows(stroke, settings.Fill);
  // The centre line runs from row 20 to 40 and a brush of 60 / 3 = 20 adds 10 on both sides, so
  // about rows 10 to 50 are painted. The first two bounds catch a larger brush, the next two a
  // stroke that misses the wave.
  EXPECT_GE(top, 7);
  EXPECT_LE(bottom, 52);
  EXPECT_LT(top, 22);
  EXPECT_GT(bottom, 38);
  EXPECT_NE(At(stroke, 100, 30), settings.Fill);
  EXPECT_EQ(At(stroke, 5, 30), settings.Fill);
}

TEST_F(BrushVariantPreview, StripesShowSmearingMethods) {
  TPreviewSettings settings = TPreviewSettings::Create({60, 30}, {TPreviewFlag::Stroke, TPreviewFlag::Defaults});
  settings.Fill = 0xFFFFFFFFu;
  const uint32_t stripe = 0xFFCCCCCCu;
  // The method alone does not decide: 8 has stripes in category 0 and none in category 4.
  const struct {
    TPaintCoreMethod Method;
    TPaintCoreCategory Category;
    bool Stripes;
  } cases[] = {{4, 0, true}, {7, 0, true}, {8, 0, true}, {8, 4, false}, {0, 0, false}};
  // The probes are in the top and bottom rows, away from a stroke of size 3 around the middle, so
  // they see the ground and not the paint. The pixel at (7, 0) shows that the stripe in column 6
  // ends there.
  for (const auto& c : cases) {
    const TPresetPreviewBitmap stroke = Generator->GetPreview(Brush(c.Method, c.Category, 3), settings);
    ASSERT_EQ(stroke.Width, 60) << c.Method;
    EXPECT_EQ(At(stroke, 6, 0) == stripe && At(stroke, 12, 29) == stripe, c.Stripes)
        << c.Method << " " << c.Category << " " << std::hex << At(stroke, 6, 0) << " " << At(stroke, 12, 29);
    EXPECT_EQ(At(stroke, 7, 0), settings.Fill) << c.Method;
  }
}

TEST_F(BrushVariantPreview, TooSmallRequestsAndMissingVariantsGiveNothing) {
  const auto variant = Brush(0, 0, 20);
  EXPECT_TRUE(Generator->GetPreview(variant, TPreviewSettings::Create({1, 60}, {TPreviewFlag::Stroke})).IsEmpty());
  // A refused stroke must not leave the engine in the painting state, or the last request of this
  // test would meet a busy engine.
  EXPECT_FALSE(Engine->IsPainting());
  // A tip is limited to the side of the request less 8, and 8 - 8 leaves nothing to draw.
  EXPECT_TRUE(Generator->GetPreview(variant, TPreviewSettings::Create({8, 40}, {TPreviewFlag::Tip})).IsEmpty());
  EXPECT_TRUE(Generator->GetPreview(variant, TPreviewSettings::Create({0, 0}, {TPreviewFlag::Tip})).IsEmpty());
  EXPECT_TRUE(Generator->GetPreview(nullptr, TPreviewSettings::Default()).IsEmpty());
  // An unknown brush type draws nothing.
  TPaintCoreBrushSettings unknown = variant->GetSettings();
  unknown.General_BrushType = 77;
  EXPECT_TRUE(Generator->GetPreview(std::make_shared<TSettingsOnlyBrushVariant>(unknown), TPreviewSettings::Default()).IsEmpty());
  // The stroke engine is free for the next stroke.
  EXPECT_EQ(Generator->GetPreview(variant, TPreviewSettings::Create({40, 20}, {TPreviewFlag::Stroke})).Width, 40);
}

TEST_F(BrushVariantPreview, CloneStrokesPaintTheClonePictureWhenTheActiveVariantClonesToo) {
  TBrushLibraryKit& kit = Kit;
  const auto clone = Brush(5, 0, 12);
  TPreviewSettings settings = TPreviewSettings::Create({200, 60}, {TPreviewFlag::Stroke, TPreviewFlag::Defaults});
  settings.Fill = 0xFFFFFFFFu;
  // The active variant covers: the clone methods paint from the stroke's own white picture.
  kit.AddActive(QUuid::createUuid(), Brush(0, 0, 12)->GetSettings());
  // The clone brush and the settings are the same in both calls; the active variant is what
  // changes.
  EXPECT_EQ(ColouredPixels(Generator->GetPreview(clone, settings)), 0);
  // The active variant clones as well: the stroke shows the clone picture's colours.
  kit.AddActive(QUuid::createUuid(), clone->GetSettings());
  EXPECT_GT(ColouredPixels(Generator->GetPreview(clone, settings)), 200);
  // A brush of method 0 needs a clone source too once Color_Clone is set; the same brush without
  // it does not.
  TPaintCoreBrushSettings colorClone = Brush(0, 0, 12)->GetSettings();
  colorClone.Color_Clone = 1;
  EXPECT_TRUE(Generator->NeedsCloneSource(colorClone));
  EXPECT_FALSE(Generator->NeedsCloneSource(Brush(0, 0, 12)->GetSettings()));
  EXPECT_FALSE(Engine->IsPainting());
}
