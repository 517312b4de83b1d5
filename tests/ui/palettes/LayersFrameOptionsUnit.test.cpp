/*
 * Checks the small form that picks the thumbnail size: its starting state, that the setter, the
 * getter and the three radio buttons agree, that a click on a sample picture counts as choosing
 * its size, and that the two buttons end the dialog with the right result.
 */
#include "ui/palettes/LayersFrameOptionsUnit.h"

#include "ui/controls/OVT.FMX.RadioButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

TEST(LayersFrameOptionsForm, StartsWithTheDefaultSize) {
  TLayersFrameOptionsForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Layers Palette Options"));
  EXPECT_EQ(form.size(), QSize(235, 177));
  EXPECT_TRUE(form.DefaultBtn->isChecked());
  EXPECT_EQ(form.GetThumbnailSize(), TOVTLayerViewThumbnailSize::Default);
  EXPECT_EQ(form.OKBtn->text(), QStringLiteral("OK"));
  EXPECT_EQ(form.CancelBtn->text(), QStringLiteral("Cancel"));
}

TEST(LayersFrameOptionsForm, ChecksOneSizeAtATime) {
  TLayersFrameOptionsForm form;
  // Default is checked at the start, so beginning with Big makes each step a real change.
  for (TOVTLayerViewThumbnailSize size : {TOVTLayerViewThumbnailSize::Big, TOVTLayerViewThumbnailSize::Small,
                                          TOVTLayerViewThumbnailSize::Default}) {
    form.SetThumbnailSize(size);
    EXPECT_EQ(form.GetThumbnailSize(), size);
    // Adding up the checks catches a button that stays checked after another is chosen.
    EXPECT_EQ(int(form.SmallBtn->isChecked()) + int(form.DefaultBtn->isChecked()) + int(form.BigBtn->isChecked()), 1);
  }
}

TEST(LayersFrameOptionsForm, AGlyphSelectsItsSize) {
  TLayersFrameOptionsForm form;
  form.show();
  QTest::mouseClick(form.BigGlyph, Qt::LeftButton);
  EXPECT_TRUE(form.BigBtn->isChecked());
  EXPECT_EQ(form.GetThumbnailSize(), TOVTLayerViewThumbnailSize::Big);
  QTest::mouseClick(form.SmallGlyph, Qt::LeftButton);
  EXPECT_EQ(form.GetThumbnailSize(), TOVTLayerViewThumbnailSize::Small);
  EXPECT_GT(form.SmallGlyph->pixmap().width(), 0);
  // The widths must differ the right way round, so swapped pictures would fail.
  EXPECT_LT(form.SmallGlyph->pixmap().width(), form.BigGlyph->pixmap().width());
}

TEST(LayersFrameOptionsForm, OkAcceptsAndCancelRejects) {
  TLayersFrameOptionsForm form;
  form.show();
  form.OKBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // Accepting hid the dialog, so it is shown again before Cancel.
  form.show();
  form.CancelBtn->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
