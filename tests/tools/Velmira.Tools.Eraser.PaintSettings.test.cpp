/*
 * Checks how the eraser's settings become a brush record for the paint engine and then the
 * settings of a whole stroke. BrushSettings turns the user's values and a flag for impasto in the
 * document into the record. GetPaintSettings adds the document, the colours and the undo entry to
 * it, while GetCursorSettings gives a form that needs no document.
 */
#include "tools/Velmira.Tools.Eraser.PaintSettings.h"

#include "document/Core.History.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <gtest/gtest.h>

namespace {

using TController = TPaintCoreInputController;

// The comparison covers the bytes of the whole record, so a field that the eraser changes without
// being listed here fails too. Size pressure is left at its default, on, and so gives the Pressure
// controller; opacity pressure is switched off and gives None.
TEST(EraserToolPaintSettings, RecordIsTheRoundBrushWithTheEraserMethod) {
  TEraserToolSettings settings;
  settings.SetSize(33);
  settings.SetOpacity(40);
  settings.SetOpacityPressure(false);
  auto expected = TPaintCoreBrushSettings::Default();
  expected.Size_Size = 33;
  expected.Size_Controller = TController::Pressure;
  expected.Spacing_Spacing = 25;
  expected.Spacing_MinSpacing = 0;
  expected.Impasto_Method = TPaintCoreImpastoMethod::Delete;
  expected.General_BrushType = 0;
  expected.General_BrushMethod = 3;
  expected.General_BrushCategory = 0;
  expected.General_Profile = TPaintCoreBrushProfile::Soft;
  expected.Opacity_Opacity = 40;
  expected.Opacity_Controller = TController::None;
  expected.Angle_Range = 0;
  EXPECT_EQ(TEraserToolPaintSettings::BrushSettings(settings, false).ToBytes(), expected.ToBytes());
}

// Hard keeps the circle and changes the edge alone, while Square changes both profile and shape.
TEST(EraserToolPaintSettings, ProfilesChooseProfileAndShape) {
  const struct {
    TEraserToolProfile Profile;
    TPaintCoreBrushProfile BrushProfile;
    TPaintCoreBrushShape Shape;
  } cases[] = {{TEraserToolProfile::Soft, TPaintCoreBrushProfile::Soft, TPaintCoreBrushShape::Circle},
               {TEraserToolProfile::Hard, TPaintCoreBrushProfile::PixelEdge, TPaintCoreBrushShape::Circle},
               {TEraserToolProfile::Square, TPaintCoreBrushProfile::Flat, TPaintCoreBrushShape::Square}};
  for (const auto& c : cases) {
    TEraserToolSettings settings;
    settings.SetProfile(c.Profile);
    const auto brush = TEraserToolPaintSettings::BrushSettings(settings, false);
    EXPECT_EQ(brush.General_Profile, c.BrushProfile) << int(c.Profile);
    EXPECT_EQ(brush.Shape_Shape, c.Shape) << int(c.Profile);
  }
}

// Of the four combinations just one, with both flags true, draws depth.
TEST(EraserToolPaintSettings, DepthOnlyWithImpastoOnInADocumentThatHasIt) {
  for (const bool impasto : {false, true})
    for (const bool documentHas : {false, true}) {
      TEraserToolSettings settings;
      settings.SetImpasto(impasto);
      EXPECT_EQ(TEraserToolPaintSettings::BrushSettings(settings, documentHas).Impasto_DrawTo,
                impasto && documentHas ? TPaintCoreImpastoDrawTo::ColorAndDepth : TPaintCoreImpastoDrawTo::Color);
    }
}

class EraserToolPaintSettingsOnDocument : public TDocumentTest {};

TEST_F(EraserToolPaintSettingsOnDocument, StrokeSettingsCarryColoursCaptionAndDocument) {
  NewDocument(20, 20);
  AddPixel(20, 20);
  // Impasto is on by default, so the Color target expected below comes from the document and not
  // from the switch.
  TEraserToolSettings settings;
  auto colors = std::make_shared<TFakeColors>();
  colors->SetForegroundColor({1, 2, 3});
  colors->SetBackgroundColor({4, 5, 6});
  const TEraserToolPaintSettings paint(settings, std::make_shared<TStandInLocalization>(), colors);
  const auto stroke = paint.GetPaintSettings(Doc.get());
  EXPECT_EQ(stroke.Document, Doc.get());
  EXPECT_EQ(stroke.ForegroundColor, (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(stroke.BackgroundColor, (TColorRGB8{4, 5, 6}));
  EXPECT_EQ(stroke.UndoCaption, QStringLiteral("Eraser tool"));
  EXPECT_EQ(stroke.UndoKind, THistoryEntryKind::EraserTool);
  EXPECT_EQ(stroke.BrushSettings.Impasto_DrawTo, TPaintCoreImpastoDrawTo::Color) << "no layer holds impasto";
  EXPECT_EQ(stroke.Options, TPaintCorePaintSettings::Default().Options);

  // The cursor ignores the colours set above and takes black and white. Having no document, it
  // also draws to colour alone.
  const auto cursor = paint.GetCursorSettings();
  EXPECT_EQ(cursor.Document, nullptr);
  EXPECT_EQ(cursor.ForegroundColor, (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(cursor.BackgroundColor, (TColorRGB8{255, 255, 255}));
  EXPECT_TRUE(cursor.UndoCaption.isEmpty());
  EXPECT_EQ(cursor.BrushSettings.Impasto_DrawTo, TPaintCoreImpastoDrawTo::Color);
}

}  // namespace
