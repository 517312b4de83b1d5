#include "paintcore/types/Core.PaintCore.BrushType.Airbrush.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "paintcore/types/Core.PaintCore.BrushType.PixelAirbrush.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PaintCoreBrushTypeAirbrushTest : public TPaintCoreStrokeTest {
protected:
  TPaintCorePaintSettings Spray(TPaintCoreType type, uint16_t size = 15) {
    TPaintCorePaintSettings settings = Brush(0, 0, size);
    settings.BrushSettings.General_BrushType = type;
    settings.BrushSettings.Airbrush_Flow = 100;
    settings.BrushSettings.General_Feature = 2;
    return settings;
  }
  static int32_t Painted(const std::vector<uint8_t>& pixels, int32_t bpp) {
    int32_t count = 0;
    for (std::size_t i = 0; i + bpp <= pixels.size(); i += bpp) count += pixels[i + bpp - 1] != 0;
    return count;
  }
};

TEST_F(PaintCoreBrushTypeAirbrushTest, FeaturesLeaveOutTheMethod) {
  TPaintCoreRegistry registry;
  const TPaintCoreBrushTypeAirbrush soft(registry);
  const TPaintCoreBrushTypePixelAirbrush pixel(registry);
  EXPECT_EQ(soft.ID(), 3);
  EXPECT_EQ(pixel.ID(), 4);
  for (const TPaintCoreBrushType* type : {static_cast<const TPaintCoreBrushType*>(&soft),
                                          static_cast<const TPaintCoreBrushType*>(&pixel)}) {
    EXPECT_FALSE(type->Features().Contains(TPaintCoreFeature::Method));
    EXPECT_TRUE(type->Features().Contains(TPaintCoreFeature::Flow));
    EXPECT_TRUE(type->Features().Contains(TPaintCoreFeature::AirbrushExpression));
  }
  EXPECT_TRUE(soft.Features().Contains(TPaintCoreFeature::Feature));
  EXPECT_FALSE(pixel.Features().Contains(TPaintCoreFeature::Feature));
  EXPECT_FALSE(pixel.Features().Contains(TPaintCoreFeature::FeatureExpression));
}

TEST_F(PaintCoreBrushTypeAirbrushTest, OneSprayPerPointInsideTheBrushCircle) {
  for (TPaintCoreType type : {TPaintCoreBrushTypeAirbrush::TypeID, TPaintCoreBrushTypePixelAirbrush::TypeID}) {
    NewDocument(64, 64);
    TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
    ASSERT_TRUE(Dabs(Spray(type), {{30, 30}}));
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_GT(Painted(ReadAll(layer->Pixel()), 4), 5) << type;
    // Nothing beyond the brush's radius (and the droplet's) from the dab.
    EXPECT_EQ(Painted(Read(layer->Pixel(), {0, 0, 64, 20}), 4), 0);
    EXPECT_EQ(Painted(Read(layer->Pixel(), {42, 0, 64, 64}), 4), 0);
  }
}

TEST_F(PaintCoreBrushTypeAirbrushTest, MirrorAxesSprayIndependently) {
  for (TPaintCoreType type : {TPaintCoreBrushTypeAirbrush::TypeID, TPaintCoreBrushTypePixelAirbrush::TypeID}) {
    NewDocument(64, 64);
    TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
    TPaintCorePaintSettings settings = Spray(type);
    settings.MirrorMode = TPaintCoreMirrorMode::Vertical;
    ASSERT_TRUE(Dabs(settings, {{16, 32}}));
    const std::vector<uint8_t> left = Read(layer->Pixel(), {0, 0, 32, 64});
    std::vector<uint8_t> mirrored = Read(layer->Pixel(), {32, 0, 64, 64});
    // The right half read back to front, row by row, is the left half's mirror image.
    for (int32_t y = 0; y < 64; ++y)
      for (int32_t x = 0; x < 16; ++x)
        for (int32_t k = 0; k < 4; ++k)
          std::swap(mirrored[(y * 32 + x) * 4 + k], mirrored[(y * 32 + 31 - x) * 4 + k]);
    EXPECT_GT(Painted(left, 4), 0);
    EXPECT_GT(Painted(mirrored, 4), 0);
    EXPECT_NE(left, mirrored) << type;
  }
}

// A selection of the whole layer leaves every mask value as it is, and its strokes walk the
// dab pixel by pixel; without one, small dabs gather their covered pixels for one merge. Both
// must paint the same, for every format, with and without a transparency lock, small and large.
TEST_F(PaintCoreBrushTypeAirbrushTest, GatheredDabsPaintAsTheWalkOverTheSelection) {
  struct TFormat {
    TZTKColorFormat Format;
    std::vector<uint8_t> Pixel;
  };
  const TFormat formats[] = {{TZTKColorFormat::RGBA8, {0, 0, 0, 0}},
                             {TZTKColorFormat::RGBA8, {30, 60, 90, 120}},
                             {TZTKColorFormat::RGBA16, {0, 1, 0, 2, 0, 3, 0, 64}},
                             {TZTKColorFormat::RGB8, {255, 200, 100}},
                             {TZTKColorFormat::RGB16, {0, 64, 0, 32, 0, 16}}};
  for (TPaintCoreType type : {TPaintCoreBrushTypeAirbrush::TypeID, TPaintCoreBrushTypePixelAirbrush::TypeID})
    for (const TFormat& f : formats)
      for (uint16_t size : {9, 80})
        for (bool lock : {false, true}) {
          SCOPED_TRACE(testing::Message() << "type " << int(type) << " format " << int(f.Format) << " size "
                                          << size << " lock " << lock);
          std::vector<uint8_t> painted[2];
          for (bool selected : {false, true}) {
            TPixelLayer* layer = FilledLayer(f.Format, f.Pixel, 128);
            if (lock) layer->SetLocking({TLayerLock::Transparency});
            if (selected) Doc->Selection().CreateMask({0, 0, 128, 128}, 32768);
            Engine->Random().SetSeed(99);
            TPaintCorePaintSettings settings = Spray(type, size);
            settings.ForegroundColor = {40, 90, 200};
            ASSERT_TRUE(Stroke(settings, {At(40.3, 40.6), At(44.5, 41.2), At(48.7, 47.9), At(60.1, 64.4)}));
            EXPECT_TRUE(Errors.isEmpty());
            painted[selected] = ReadAll(layer->Pixel());
          }
          EXPECT_EQ(painted[0], painted[1]);
        }
}

TEST_F(PaintCoreBrushTypeAirbrushTest, OtherFormatsRaiseAndCancel) {
  for (TPaintCoreType type : {TPaintCoreBrushTypeAirbrush::TypeID, TPaintCoreBrushTypePixelAirbrush::TypeID}) {
    Errors.clear();
    NewDocument(64, 64);
    AddLayer(64, 64, TZTKColorFormat::Gray8);
    ASSERT_TRUE(Engine->StartPainting(Spray(type), At(20, 20)));
    EXPECT_FALSE(Engine->PaintTo(At(21, 20)));
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MergeBlendEx: 1")});
    EXPECT_TRUE(Engine->StopPainting(At(21, 20)));
  }
}

}  // namespace
