/*
 * Drives the three size dialogs through their edits and their OK button, and checks when OK
 * accepts and when it runs nothing. The fixture's preferences are filled in before a form is built
 * and decide its opening units and quality, and its fake dialogs answer the warning and record it.
 * After an accepted OK, the document and canvas cases read the handed-on size from GetParameter.
 */
#include "ui/dialogs/ResizeDocumentFormUnit.h"
#include "ui/dialogs/ScaleDocumentFormUnit.h"
#include "ui/dialogs/SeamCarveLayerFormUnit.h"

#include "commands/Velmira.Command.ResizeDocument.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/dialogs/Velmira.LengthRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Keeps the services shared with the forms, so a case can set an answer before a click and count
// the boxes after it.
class DocumentSizeForms : public ::testing::Test {
protected:
  // The second slot stays null, as none of these forms is given that service.
  TDocumentSizeFormServices Services() { return {Preferences, nullptr, Dialogs, Colors}; }

  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
};

TEST_F(DocumentSizeForms, DocumentSizeRunsOnlyForAChange) {
  Preferences->SetValue(TPreferencesEntry::DefaultUnit, QStringLiteral("Inch"));
  // The stored name and the text shown differ: "Spline" selects the entry "Linear smoother".
  Preferences->SetValue(TPreferencesEntry::ResampleQuality, QStringLiteral("Spline"));
  // 1000 pixels at 100 dpi make the 10.00 inches expected in the label.
  TScaleDocumentForm form(Services(), 1000, 500, 100, 3);
  EXPECT_EQ(form.ResampleQualityBox->currentText(), QStringLiteral("Linear smoother"));
  EXPECT_EQ(form.WidthLabel->text(), QStringLiteral("10.00 inches"));
  EXPECT_EQ(form.DpiLabel->text(), QStringLiteral("100 dpi"));
  // Index 0 is pixels. The height's unit follows the width's, but the label keeps the preferred
  // unit.
  form.WidthRow->Units->setCurrentIndex(0);
  EXPECT_EQ(form.HeightRow->Units->currentIndex(), 0);
  EXPECT_EQ(form.WidthLabel->text(), QStringLiteral("10.00 inches"));
  // 400 of 1000 is 40 percent, so the linked height goes from 500 to 200.
  form.WidthRow->Edit->setValue(400);
  EXPECT_EQ(form.HeightRow->Edit->text(), QStringLiteral("200"));
  EXPECT_EQ(form.ScaleEdit->value(), 40.0);
  // With resampling, OK on the old size runs nothing, also with a new resolution.
  form.WidthRow->Edit->setValue(1000);
  form.DpiEdit->setValue(300);
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);

  TScaleDocumentForm unresampled(Services(), 1000, 500, 100, 3);
  // Without resampling the pixels are fixed, so width and scale are locked and only a new
  // resolution counts as a change. The first OK therefore runs nothing, and the one at 300 dpi is
  // accepted with the width still 1000.
  unresampled.ResampleBox->setChecked(false);
  EXPECT_FALSE(unresampled.WidthRow->isEnabled());
  EXPECT_FALSE(unresampled.ScaleEdit->isEnabled());
  unresampled.OkBtn->click();
  EXPECT_EQ(unresampled.result(), QDialog::Rejected);
  unresampled.DpiEdit->setValue(300);
  unresampled.OkBtn->click();
  EXPECT_EQ(unresampled.result(), QDialog::Accepted);
  const auto parameter = std::dynamic_pointer_cast<TScaleDocumentCommandParameter>(unresampled.GetParameter());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Width, 1000);
  EXPECT_EQ(parameter->Dpi, 300);
  EXPECT_FALSE(parameter->Resample);
}

TEST_F(DocumentSizeForms, CanvasSizeAsksBeforeCuttingAndDefaultsToTheCentre) {
  TResizeDocumentForm form(Services(), 800, 600, 72, 3);
  // The canvas sides are not linked here, so the height stays 600.
  form.WidthRow->Edit->setValue(400);
  EXPECT_EQ(form.HeightRow->Edit->text(), QStringLiteral("600"));
  // 400 is less than 800 and would cut the picture, so OK first asks. With No the form is not
  // accepted and can be used again.
  Dialogs->OwnAnswer = ModalResult::No;
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].OwnType, TOVTMsgDlgType::Warning);
  Dialogs->OwnAnswer = ModalResult::Yes;
  // The first anchor button stands for the top left corner.
  form.AnchorButtons[0]->click();
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  const auto parameter = std::dynamic_pointer_cast<TResizeDocumentCommandParameter>(form.GetParameter());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Anchor, TResizeAnchor::TopLeft);
  EXPECT_EQ(parameter->Width, 400);

  TResizeDocumentForm same(Services(), 800, 600, 72, 3);
  same.OkBtn->click();
  EXPECT_EQ(same.result(), QDialog::Rejected);
  // Both boxes come from the first form, one for No and one for Yes. An unchanged size asks
  // nothing.
  EXPECT_EQ(Dialogs->Boxes().size(), 2u);
}

TEST_F(DocumentSizeForms, ContentAwareScaleRunsForANewSize) {
  TSeamCarveLayerForm form(Services(), 0, 640, 480, 72, 8);
  EXPECT_FALSE(form.ConstrainBox->isChecked());
  EXPECT_FALSE(form.ScaleEdit->isEnabled());
  form.ConstrainBox->setChecked(true);
  EXPECT_TRUE(form.ScaleEdit->isEnabled());
  // The layer's own size would only be refused by the command.
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  // Half of 480 gives the 240 expected for the height.
  form.ScaleEdit->setValue(50);
  EXPECT_EQ(form.HeightRow->Edit->text(), QStringLiteral("240"));
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
