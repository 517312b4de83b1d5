/*
 * Follows the paint data of a stroke through its life: Setup takes the settings, UpdateForPainting
 * derives the 16-bit amounts from the brush's percentages, PrepareLayer enlarges the layer and
 * Clear lets go of what was held. Other tests cover the percentage conversion, the conditions
 * under which settings allow painting, and presets that create their data on demand.
 */
#include "paintcore/Core.PaintCore.PaintData.h"

#include "document/Core.DocumentData.LayerAccess.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

namespace {

using enum TPaintCorePaintSettingsOption;

class PaintDataTest : public TPaintCoreTest {};

TEST(PercentTo16Test, MatchesTheRoundedDoubleProductForEveryByte) {
  for (int percent = 0; percent <= 255; ++percent) {
    // Past 200 the value leaves 16 bits and wraps, as the double form's cast wraps it.
    const auto expected = static_cast<uint16_t>(RoundToInt32(percent * 327.68));
    // For 201 the product 65863.68 rounds to 65864, which wraps to 328, the same result as for 1.
    EXPECT_EQ(PercentTo16(static_cast<uint8_t>(percent)), expected) << "percent " << percent;
  }
  static_assert(PercentTo16(100) == 32768 && PercentTo16(50) == 16384);
}

TEST_F(PaintDataTest, CanPaintNeedsAnActivePixelLayer) {
  TPaintCorePaintSettings settings;
  EXPECT_FALSE(settings.CanPaint());
  NewDocument();
  settings.Document = Doc.get();
  EXPECT_FALSE(settings.CanPaint());
  AddPixel();
  EXPECT_TRUE(settings.CanPaint());
  // The settings object stays the same while layers are added, so CanPaint has to look at the
  // document's active layer anew at each call.
  AddGroup();
  EXPECT_FALSE(settings.CanPaint());
  Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  EXPECT_FALSE(settings.CanPaint());

  AddPixel();
  settings.BrushSettings.General_BrushMethod = 5;  // Clone
  EXPECT_FALSE(settings.CanPaint());
  auto source = std::make_shared<TDocumentData>(QString(), 50, 50, 72, TZTKColorMode::RGB8, false, QString());
  source->Layer().NewPixel(QStringLiteral("Source"), 50, 50, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                           TZTKBlendMode::Blend, false, -1);
  // Only the clone source changes between the refusal above and the acceptance below.
  settings.CloneDocument = source;
  EXPECT_TRUE(settings.CanPaint());
}

TEST_F(PaintDataTest, PaintingStepsStartFromTheOriginalBrush) {
  NewDocument();
  TPixelLayer* layer = AddPixel();
  TPaintCorePaintSettings settings = Settings();
  settings.BrushSettings.Opacity_Opacity = 1;
  settings.BrushSettings.Grain_Grain = 50;
  settings.BrushSettings.Stroke_Opacity = 100;
  PaintData.Setup(settings, nullptr, TPaintCoreQuality::Nearest, {TPaintCoreFeature::Opacity});
  EXPECT_EQ(PaintData.Layer(), layer);
  EXPECT_EQ(PaintData.LayerLocation(), (TRect{0, 0, 10, 10}));
  EXPECT_EQ(PaintData.Quality(), TPaintCoreQuality::Nearest);
  // Setup alone does not derive the amounts; they appear with UpdateForPainting.
  EXPECT_EQ(PaintData.Opacity(), 0);
  // Changes the working copy as a painting step might; the update must bring back angle 0 and the
  // size of 20 that the settings had by default.
  PaintData.BrushSettings().Size_Size = 999;
  PaintData.SetAngle(45);
  PaintData.UpdateForPainting();
  // 1 percent is 327.68, rounded to 328. Grain was set to 50 but is expected at full scale, 32768
  // and not 16384, with only the Opacity feature given to Setup.
  EXPECT_EQ(PaintData.Opacity(), 328);
  EXPECT_EQ(PaintData.Grain(), 32768);
  EXPECT_EQ(PaintData.StrokeOpacity(), 32768);
  EXPECT_EQ(PaintData.Angle(), 0);
  EXPECT_EQ(PaintData.BrushSettings().Size_Size, 20);
  EXPECT_FALSE(PaintData.TransparencyLocked());
  // No new Setup or update follows, so the lock must be read from the layer itself.
  layer->SetLocking({TLayerLock::Transparency});
  EXPECT_TRUE(PaintData.TransparencyLocked());
}

TEST_F(PaintDataTest, TheStrokeWorksOnASanitisedCopy) {
  NewDocument();
  AddPixel();
  TPaintCorePaintSettings settings = Settings();
  settings.BrushSettings.Stroke_Attribute = static_cast<TPaintCoreStrokeAttribute>(14);
  settings.BrushSettings.Opacity_Opacity = 200;
  PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Opacity});
  // The stored original is sanitised too, so a later update cannot bring the bad values back; the
  // caller's settings keep their 200.
  EXPECT_EQ(PaintData.OriginalBrushSettings().Stroke_Attribute, TPaintCoreStrokeAttribute::None);
  EXPECT_EQ(PaintData.BrushSettings().Opacity_Opacity, 100);
  EXPECT_EQ(settings.BrushSettings.Opacity_Opacity, 200);
  PaintData.UpdateForPainting();
  // Unlimited, 200 percent would be 65536, which wraps to 0 in 16 bits, and the brush would paint
  // nothing.
  EXPECT_EQ(PaintData.Opacity(), 32768);
}

TEST_F(PaintDataTest, ClearReleasesWhatTheOptionsAsk) {
  NewDocument();
  AddPixel();
  int loads = 0;
  // Only the paper is to be released; the captured data has no such option here and must survive
  // Clear.
  TPaintCorePaintSettings settings = Settings({Undo, ReleasePaperData});
  settings.PaperData = TPaintCorePreset<TPaintCoreBuffer>([&] {
    ++loads;
    return TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::Gray8);
  });
  settings.CapturedData = TPaintCorePreset<TPaintCoreBuffer>([] {
    return TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::RGBA8);
  });
  // Creates the captured data before the stroke, so that Clear has something it could release.
  EXPECT_FALSE(settings.CapturedData.Data().IsEmpty());
  auto brushData = std::make_shared<TPaintCoreBrushData>(TPaintCoreBuffer::Create(1, 1, TZTKColorFormat::Gray16));
  EXPECT_TRUE(brushData->IsValid(settings));
  EXPECT_FALSE(TPaintCoreBrushData().IsValid(settings));
  PaintData.Setup(settings, brushData, TPaintCoreQuality::Linear, {TPaintCoreFeature::Grain});
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(PaintData.PaperData().Data().Width, 4);
  EXPECT_EQ(PaintData.BrushData(), brushData.get());
  PaintData.Clear();
  // The release shows through the caller's settings, so both copies share the preset's data. It
  // stays marked as created, and asking for it again gives an empty buffer without a second load.
  EXPECT_TRUE(settings.PaperData.IsDataCreated());
  EXPECT_TRUE(settings.PaperData.Data().IsEmpty());
  EXPECT_FALSE(settings.CapturedData.Data().IsEmpty());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(PaintData.BrushData(), nullptr);
  // Only the test's own pointer is left, so Clear has dropped its share.
  EXPECT_EQ(brushData.use_count(), 1);
  EXPECT_EQ(PaintData.Layer(), nullptr);
}

TEST_F(PaintDataTest, PresetsWithoutDataCallNothing) {
  TPaintCorePreset<TPaintCoreImagestamp> preset;
  EXPECT_FALSE(preset.IsDataAvailable());
  bool called = false;
  preset.Change([&](TPaintCoreImagestamp&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(preset.Data().IsEmpty());
}

TEST_F(PaintDataTest, ExpandLayerSkipsTheBackground) {
  NewDocument(300, 200);
  Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  PaintData.Setup(Settings({ExpandLayer}), nullptr, TPaintCoreQuality::Linear, {});
  PaintData.PrepareLayer();
  EXPECT_EQ(PaintData.Layer()->Pixel().Width(), 300);
  TPixelLayer* small = AddPixel(50, 50);
  // The small layer is the active one now, and a second Setup makes the paint data take it up.
  PaintData.Setup(Settings({ExpandLayer}), nullptr, TPaintCoreQuality::Linear, {});
  PaintData.PrepareLayer();
  // The layer may grow beyond the document's width, so only the lower bound is checked; the stored
  // location must follow the new size.
  EXPECT_GE(small->Pixel().Width(), 300);
  EXPECT_EQ(PaintData.LayerLocation().Right - PaintData.LayerLocation().Left, small->Pixel().Width());
}

}  // namespace
