/*
 * Tests the New Document dialog: its units and size presets, the parameter that OK hands on, and
 * the values the next dialog starts from. The last accepted values live in
 * TNewDocumentFormSession, which all forms share, so the fixture resets them before and after each
 * test. Make() builds every form over the same preferences, presets and fake dialogs, so a second
 * form sees what the first one left behind. The fake dialogs give the user's answers and record
 * the message boxes.
 */
#include "ui/dialogs/NewDocumentFormUnit.h"

#include "commands/Velmira.Command.NewDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class NewDocumentForm : public ::testing::Test {
protected:
  void SetUp() override {
    TNewDocumentFormSession::Values() = {};
    Preferences->SetValue(TPreferencesEntry::DefaultUnit, QStringLiteral("Inch"));
  }
  void TearDown() override { TNewDocumentFormSession::Values() = {}; }
  std::unique_ptr<TNewDocumentForm> Make() {
    return std::make_unique<TNewDocumentForm>(
        TNewDocumentFormServices{Preferences, Presets, nullptr, Dialogs, nullptr, std::make_shared<TStandInLocalization>()});
  }

  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TDocumentSizePresets> Presets =
      std::make_shared<TDocumentSizePresets>(nullptr, nullptr, nullptr, nullptr, QStringLiteral("1.2"));
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
};

TEST_F(NewDocumentForm, ShowsThePresetInThePreferredUnitAndRemembersWhatOkTook) {
  auto form = Make();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("New Document"));
  EXPECT_EQ(form->PresetComboBox->currentText(), QStringLiteral("Default"));
  // Inches are preferred, yet the Default preset opens in pixels. The preference shows in the
  // second form below, which starts from remembered values.
  EXPECT_EQ(form->WidthUnitComboBox->currentText(), QStringLiteral("pixels"));
  EXPECT_EQ(form->WidthEdit->text(), QStringLiteral("300"));
  // The default size is 300 by 300, and a square counts as portrait.
  EXPECT_TRUE(form->PortraitBtn->isChecked());
  EXPECT_FALSE(form->SaveBtn->isEnabled());

  // The two unit boxes are linked, so changing the height's unit changes the width's too. The size
  // stays the same: 300 pixels / 72 per inch = 4.1667 inches.
  form->HeightUnitComboBox->setCurrentIndex(1);
  EXPECT_EQ(form->WidthUnitComboBox->currentIndex(), 1);
  EXPECT_EQ(form->WidthEdit->text(), QStringLiteral("4.1667"));
  // 8 inches x 72 = 576 pixels. That is wider than the height of 300, so the orientation turns to
  // landscape, and the size no longer matches the preset, so it can be saved.
  form->WidthEdit->setValue(8);
  EXPECT_EQ(form->Model().Width(), 576);
  EXPECT_TRUE(form->LandscapeBtn->isChecked());
  EXPECT_EQ(form->PresetComboBox->currentText(), QStringLiteral("Custom"));
  EXPECT_TRUE(form->SaveBtn->isEnabled());
  form->ModeComboBox->setCurrentIndex(0);
  // 576 x 300 pixels x 3 bytes = 518400 bytes; divided by 1024 that is 506.25, shown as 506 KB.
  EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Image size: 506 KB"));
  // This item stands for transparent content, as the parameter below confirms, so the colour panel
  // has no use and is hidden.
  form->ContentComboBox->setCurrentIndex(1);
  EXPECT_TRUE(form->ColorPanel->isHidden());
  form->NameEdit->setText(QStringLiteral("  Sketch "));

  // The form is not run with exec(), so the click only sets the result and stores the values; the
  // parameter can still be asked for afterwards.
  form->OkBtn->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const auto parameter = std::dynamic_pointer_cast<TNewDocumentCommandParameter>(form->GetParameter());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Name, QStringLiteral("Sketch"));
  EXPECT_EQ(parameter->Width, 576);
  EXPECT_EQ(parameter->Mode, TZTKColorMode::RGB8);
  EXPECT_TRUE(parameter->Transparent);
  // The next dialog opens with these values, in the preferred unit again.
  auto next = Make();
  EXPECT_EQ(next->Model().Width(), 576);
  EXPECT_EQ(next->ContentComboBox->currentIndex(), 1);
  EXPECT_EQ(next->WidthUnitComboBox->currentText(), QStringLiteral("inches"));
  next->CancelBtn->click();
  // Neither Cancel nor an edit after it may reach the remembered values: the width stays 576 and
  // does not become 10 x 72 = 720.
  next->WidthEdit->setValue(10);
  EXPECT_EQ(TNewDocumentFormSession::Values().Width, 576);
}

TEST_F(NewDocumentForm, SavesAndDeletesTheUsersPresets) {
  auto form = Make();
  form->WidthEdit->setValue(640);
  Dialogs->InputAnswer = [](QString& value) {
    // The value passed in is the suggested name, made from size and unit, and the same variable
    // takes the answer.
    EXPECT_EQ(value, QStringLiteral("640x300 pixels"));
    // Differs from "Default" only in case and outer spaces, so it is refused only if names are
    // compared without regard to either.
    value = QStringLiteral(" DEFAULT ");
    return true;
  };
  form->SaveBtn->click();
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("That preset already exists. Please choose a different name for this preset."));
  EXPECT_EQ(Dialogs->Boxes()[0].OwnType, TOVTMsgDlgType::Warning);
  EXPECT_EQ(Presets->PresetCount(), 1);

  Dialogs->InputAnswer = [](QString& value) {
    value = QStringLiteral("Wide");
    return true;
  };
  form->SaveBtn->click();
  EXPECT_EQ(Presets->PresetCount(), 2);
  EXPECT_EQ(form->PresetComboBox->currentText(), QStringLiteral("Wide"));
  // A preset of the user's is selected now: it can be deleted, and there is nothing new to save.
  EXPECT_TRUE(form->DeleteBtn->isEnabled());
  EXPECT_FALSE(form->SaveBtn->isEnabled());

  // No keeps the preset; Yes deletes it and selects the one before.
  Dialogs->OwnAnswer = ModalResult::No;
  form->DeleteBtn->click();
  EXPECT_EQ(Presets->PresetCount(), 2);
  // back() is the newest box; the warning about the refused name was recorded before it.
  EXPECT_EQ(Dialogs->Boxes().back().Message, QStringLiteral("Delete the preset \"Wide\"?"));
  Dialogs->OwnAnswer = ModalResult::Yes;
  form->DeleteBtn->click();
  EXPECT_EQ(Presets->PresetCount(), 1);
  EXPECT_EQ(form->PresetComboBox->currentText(), QStringLiteral("Default"));
  // Default is selected again, and that preset is not the user's to delete.
  EXPECT_FALSE(form->DeleteBtn->isEnabled());
}

} // namespace
