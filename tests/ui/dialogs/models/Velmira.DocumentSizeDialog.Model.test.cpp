/*
 * Checks the models behind the scale, canvas size and seam carving dialogs. They hold a new size
 * in whole pixels next to the current one, convert it for the edits through unit and resolution,
 * and can tie width and height to the current proportions. Scaling starts with the proportions
 * tied, the other two start free. Parameter() then hands the chosen values on to the matching
 * command.
 */
#include "ui/dialogs/models/ResizeDocumentFormUnit.Model.h"
#include "ui/dialogs/models/ScaleDocumentFormUnit.Model.h"
#include "ui/dialogs/models/SeamCarveLayerFormUnit.Model.h"

#include "commands/Velmira.Command.ResizeDocument.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "commands/Velmira.Command.SeamCarveLayer.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <gtest/gtest.h>

namespace {

TFormTexts SizeTexts() { return TFormTexts(std::make_shared<TStandInLocalization>(), QStringLiteral("Form")); }

TScaleDocumentModel ScaleModel(int32_t width, int32_t height, int32_t dpi = 72,
                               TMeasurementUnit labels = TMeasurementUnit::Pixel) {
  // The 3 is the bytes per pixel used for the size texts, and Lanczos is the quality selected at
  // the start.
  return TScaleDocumentModel(SizeTexts(), width, height, dpi, 3, labels, TBitmapScaleQuality::Lanczos);
}

TEST(DocumentSizeDialog, ConstrainedEditsFollowTheProportions) {
  TScaleDocumentModel model = ScaleModel(1000, 500);
  EXPECT_TRUE(model.Constrained());
  EXPECT_EQ(model.QualityIndex(), 3);
  // 400 of 1000 is 40 %, so the height becomes 40 % of 500. The current size is the reference for
  // each edit, not the result of the previous one.
  model.SetNewWidthShown(400);
  EXPECT_EQ(model.NewHeight(), 200);
  EXPECT_DOUBLE_EQ(model.Scale(), 40.0);
  model.SetScale(50);
  EXPECT_EQ(model.NewWidth(), 500);
  EXPECT_EQ(model.NewHeight(), 250);
  // The height can lead as well: 100 of 500 is 20 %, which makes the width 200.
  model.SetNewHeightShown(100);
  EXPECT_EQ(model.NewWidth(), 200);

  // Halves go to the even neighbours.
  TScaleDocumentModel odd = ScaleModel(1001, 501);
  // 500.5 becomes 500 and 250.5 becomes 250; rounding halves up would give 501 and 251.
  odd.SetScale(50);
  EXPECT_EQ(odd.NewWidth(), 500);
  EXPECT_EQ(odd.NewHeight(), 250);

  // Unconstrained, the other side stays; constraining again restores the proportions.
  model.SetConstrained(false);
  model.SetNewHeightShown(300);
  EXPECT_EQ(model.NewWidth(), 200);
  EXPECT_FALSE(model.ScaleEnabled());
  // The width leads when the proportions come back: 200 of 1000 makes the height 100, and the 300
  // typed before is lost.
  model.SetConstrained(true);
  EXPECT_EQ(model.NewHeight(), 100);
}

TEST(DocumentSizeDialog, ShowsLengthsAndLabels) {
  TScaleDocumentModel model = ScaleModel(1000, 600, 300, TMeasurementUnit::Inch);
  model.SetUnit(TMeasurementUnit::Centimeter);
  // 1000 pixels / 300 dpi x 2.54 = 8.4667 cm.
  EXPECT_EQ(QString::number(model.NewWidthShown(), 'f', 4), QStringLiteral("8.4667"));
  // The labels keep the preference's unit whatever the edits show.
  model.SetUnit(TMeasurementUnit::Millimeter);
  EXPECT_EQ(model.WidthLabel(), QStringLiteral("3.33 inches"));
  EXPECT_EQ(model.HeightLabel(), QStringLiteral("2.00 inches"));
  EXPECT_EQ(ScaleModel(1000, 600).WidthLabel(), QStringLiteral("1000 pixels"));
  EXPECT_EQ(model.DpiLabel(), QStringLiteral("300 dpi"));
  // 1000 x 600 x 3 bytes / 1048576 = 1.72. Doubling both sides below gives four times the bytes,
  // 6.87.
  EXPECT_EQ(model.CurrentSizeText(), QStringLiteral("Current Size: 1.72 MB"));
  model.SetScale(200);
  EXPECT_EQ(model.NewSizeText(), QStringLiteral("New Size: 6.87 MB"));
  // The resolution changes only the lengths shown.
  model.SetDpi(150.4);
  // The typed 150.4 goes to the nearest whole number. The label still reads 3.33 inches because it
  // describes the current size at the document's own 300 dpi.
  EXPECT_EQ(model.Dpi(), 150);
  EXPECT_EQ(model.NewWidth(), 2000);
  EXPECT_EQ(model.WidthLabel(), QStringLiteral("3.33 inches"));
}

TEST(DocumentSizeDialog, ScaleRunsOnlyForAChange) {
  TScaleDocumentModel model = ScaleModel(800, 600);
  EXPECT_FALSE(model.Changes());
  // With resampling a new resolution alone changes nothing.
  model.SetDpi(300);
  EXPECT_FALSE(model.Changes());
  // Without resampling the pixels are fixed, so the size edits are disabled and the resolution
  // alone decides whether there is anything to do. Setting it back to 72 leaves no change.
  model.SetResample(false);
  EXPECT_FALSE(model.SizeEnabled());
  EXPECT_TRUE(model.Changes());
  const auto parameter = std::dynamic_pointer_cast<TScaleDocumentCommandParameter>(model.Parameter());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Width, 800);
  EXPECT_EQ(parameter->Dpi, 300);
  EXPECT_FALSE(parameter->Resample);
  EXPECT_EQ(parameter->Quality, TBitmapScaleQuality::Lanczos);
  model.SetDpi(72);
  EXPECT_FALSE(model.Changes());
  model.SetResample(true);
  model.SetNewWidthShown(400);
  EXPECT_TRUE(model.Changes());

  // The dialog lists four qualities; Cosine and Mitchell are not among them and fall back to item
  // 0.
  for (auto [quality, index] : std::vector<std::pair<TBitmapScaleQuality, int32_t>>{
           {TBitmapScaleQuality::Nearest, 0}, {TBitmapScaleQuality::Linear, 1}, {TBitmapScaleQuality::Spline, 2},
           {TBitmapScaleQuality::Lanczos, 3}, {TBitmapScaleQuality::Cosine, 0}, {TBitmapScaleQuality::Mitchell, 0}})
    EXPECT_EQ(TScaleDocumentModel::QualityIndexOf(quality), index);
}

TEST(DocumentSizeDialog, CanvasSizeAsksBeforeClipping) {
  TResizeDocumentModel model(SizeTexts(), 1000, 500, 72, 6, TMeasurementUnit::Pixel);
  EXPECT_FALSE(model.Constrained());
  EXPECT_TRUE(model.SameSize());
  model.SetNewWidthShown(800);
  EXPECT_EQ(model.NewHeight(), 500);
  // One smaller side is enough for clipping, here 800 against 1000 with the height unchanged.
  EXPECT_TRUE(model.Clips());
  EXPECT_EQ(model.ClipQuestion(), QStringLiteral("The new canvas size is smaller than the current canvas size; some "
                                                 "clipping will occur. Proceed?"));
  model.SetNewWidthShown(1200);
  EXPECT_FALSE(model.Clips());
  // With no button down the anchor is the centre. With two down the lower index wins: 2, the top
  // right, comes before 7.
  EXPECT_EQ(TResizeDocumentModel::AnchorOf({}), TResizeAnchor::Center);
  EXPECT_EQ(TResizeDocumentModel::AnchorOf({false, false, true, false, false, false, false, true, false}),
            TResizeAnchor::TopRight);
  const auto parameter = std::dynamic_pointer_cast<TResizeDocumentCommandParameter>(
      model.Parameter(TResizeAnchor::Bottom, TColorRGB8{1, 2, 3}));
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Width, 1200);
  EXPECT_EQ(parameter->Anchor, TResizeAnchor::Bottom);
  // The colour travels as three raw bytes in component order; the length is given because the data
  // is not meant as a text.
  EXPECT_EQ(parameter->FillColor, QByteArray("\x01\x02\x03", 3));
}

TEST(DocumentSizeDialog, SeamCarvingStartsFree) {
  TSeamCarveLayerModel model(SizeTexts(), 2, 640, 480, 96, 8, TMeasurementUnit::Pixel);
  EXPECT_FALSE(model.ScaleEnabled());
  // 640 x 480 x 8 bytes / 1048576 = 2.34.
  EXPECT_EQ(model.CurrentSizeText(), QStringLiteral("Current Size: 2.34 MB"));
  model.SetNewWidthShown(320);
  EXPECT_EQ(model.NewHeight(), 480);
  // Until here the height stayed at 480. Tying the proportions recalculates it from the width: 320
  // of 640 is half, so 240.
  model.SetConstrained(true);
  EXPECT_TRUE(model.ScaleEnabled());
  EXPECT_EQ(model.NewHeight(), 240);
  const auto parameter = std::dynamic_pointer_cast<TSeamCarveLayerCommandParameter>(model.Parameter());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Width, 320);
  EXPECT_EQ(parameter->Height, 240);
}

} // namespace
