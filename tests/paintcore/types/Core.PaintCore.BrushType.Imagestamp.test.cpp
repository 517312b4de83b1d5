/*
 * Paints dabs with the image stamp brush type and reads the layer back to check colour, segment
 * choice, caching and transparent input. The fixture builds a two-colour strip, StampBrush puts it
 * into the brush settings together with the document, and Dabs sends those through the engine. The
 * type object behind id 1 keeps its built stamps from one stroke to the next, so Type() lets a
 * test look at them after painting. The last test takes the captured shape type, id 2, through the
 * same engine path.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Imagestamp.h"

#include "paintcore/types/Core.PaintCore.BrushType.Captured.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class PaintCoreImagestampTest : public TPaintCoreStrokeTest {
protected:
  // Two 4 x 4 segments side by side, red and green, with the alpha given.
  static TPaintCorePreset<TPaintCoreImagestamp> Strip(uint8_t alpha) {
    // alpha is captured by value, so the lambda does not depend on Strip's argument still existing
    // when the preset calls it.
    return TPaintCorePreset<TPaintCoreImagestamp>([alpha] {
      TPaintCoreImagestamp stamp;
      stamp.Create(8, 4, 4, 4, 2);
      for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 8; ++x) {
          const uint8_t rgba[4] = {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, alpha};
          std::memcpy(stamp.Stamp().Pixel(x, y), rgba, 4);
        }
      return stamp;
    });
  }
  TPaintCorePaintSettings StampBrush(const TPaintCorePreset<TPaintCoreImagestamp>& strip, uint8_t grain, uint16_t size = 4) {
    TPaintCorePaintSettings settings = Brush(0, 0, size);
    settings.BrushSettings.General_BrushType = 1;
    settings.BrushSettings.Grain_Grain = grain;
    settings.ImagestampData = strip;
    settings.Document = Doc.get();
    return settings;
  }
  TPaintCoreBrushTypeImagestamp& Type() {
    return *dynamic_cast<TPaintCoreBrushTypeImagestamp*>(Engine->BrushOperators().GetType(1));
  }
};

TEST_F(PaintCoreImagestampTest, TheGrainDecidesHowMuchOfTheStampsColourRemains) {
  const auto strip = Strip(255);
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  ASSERT_TRUE(Dabs(StampBrush(strip, 100), {{16, 16}}));
  // The strip holds red in byte 0 and the RGBA8 layer holds it in byte 2, so {255, 0, 0, 255} in
  // the stamp reads back as {0, 0, 255, 255}.
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{0, 0, 255, 255}));
  ASSERT_EQ(Type().Stamps().size(), 2u);
  layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  ASSERT_TRUE(Dabs(StampBrush(strip, 0), {{16, 16}}));
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PaintCoreImagestampTest, TheExpressionPicksTheSegment) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  TPaintCorePaintSettings settings = StampBrush(Strip(255), 100);
  settings.BrushSettings.ImageStamp_Controller = TPaintCoreInputController::Sequential;
  // The dabs take segments 0, 1 and then 0 again, as the sequence wraps after two. They lie at
  // least 12 pixels apart on one axis, so the 4-pixel stamps do not overlap and each pixel read
  // shows a single dab.
  ASSERT_TRUE(Dabs(settings, {{8, 8}, {20, 20}, {8, 24}}));
  EXPECT_EQ(Pixel(layer, 8, 8), (std::vector<uint8_t>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(layer, 20, 20), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(layer, 8, 24), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST_F(PaintCoreImagestampTest, TransparentStampsAndMissingStampsLeaveTheLayer) {
  // Alpha 0 and an empty preset must both count as a successful stroke. The layer starts as {1, 2,
  // 3, 4}, so even a stray write of zeros would show.
  for (const auto& strip : {Strip(0), TPaintCorePreset<TPaintCoreImagestamp>()}) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {1, 2, 3, 4});
    const auto before = ReadAll(layer->Pixel());
    ASSERT_TRUE(Dabs(StampBrush(strip, 100), {{16, 16}, {10, 10}}));
    EXPECT_EQ(ReadAll(layer->Pixel()), before);
  }
  EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PaintCoreImagestampTest, StampsAreKeptWhileTheStripAndSizeStay) {
  auto strip = Strip(255);
  FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  ASSERT_TRUE(Dabs(StampBrush(strip, 100), {{16, 16}}));
  // An unchanged data address after the second stroke is the evidence that the stamps were reused.
  const uint8_t* built = Type().Stamps()[0].Data();
  ASSERT_TRUE(Dabs(StampBrush(strip, 100), {{16, 16}}));
  EXPECT_EQ(Type().Stamps()[0].Data(), built);
  ASSERT_TRUE(Dabs(StampBrush(strip, 100, 5), {{16, 16}}));
  EXPECT_EQ(Type().Stamps()[0].Width(), 5);
  // New pixels in the same strip memory are noticed.
  strip.Change([](TPaintCoreImagestamp& stamp) { stamp.ClearPixels(); });
  ASSERT_TRUE(Dabs(StampBrush(strip, 100, 5), {{16, 16}}));
  const TPaintCoreBuffer& rebuilt = Type().Stamps()[0];
  EXPECT_EQ(std::vector<uint8_t>(rebuilt.Data(), rebuilt.Data() + rebuilt.Size()), std::vector<uint8_t>(rebuilt.Size(), 0));
}

TEST_F(PaintCoreImagestampTest, ACapturedShapeIsStampedThroughTheMethod) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  TPaintCorePaintSettings settings = Brush(0, 0, 12);
  settings.Document = Doc.get();
  settings.BrushSettings.General_BrushType = 2;
  settings.CapturedData = TPaintCorePreset<TPaintCoreBuffer>([] {
    TPaintCoreBuffer shape = TPaintCoreBuffer::Create(6, 6, TZTKColorFormat::Gray8);
    shape.Fill(255);
    return shape;
  });
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  EXPECT_TRUE(Errors.isEmpty());
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{0, 0, 0, 255}));
  // The shape is 6 pixels wide and the brush size 12. Unscaled it would reach only about 2 or 3
  // pixels from the centre, so paint 4 pixels away shows that it was enlarged.
  EXPECT_EQ(Pixel(layer, 12, 12), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(layer, 5, 5), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_TRUE(Engine->BrushOperators().GetType(2)->Features().Contains(TPaintCoreFeature::Captured));
  EXPECT_FALSE(Engine->BrushOperators().GetType(2)->Features().Contains(TPaintCoreFeature::Profile));
}

}  // namespace
