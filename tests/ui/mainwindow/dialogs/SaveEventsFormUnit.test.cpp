/*
 * Drives the dialog for event saving options from outside: the tests press its buttons or send it
 * a key and then read back Protection(), EmbedPresets() or the result of ShowModal(). Every test,
 * and every row of the closing test, builds its own form, so no choice carries over. A null
 * localization is enough where the texts do not matter or are expected in English.
 */
#include "ui/mainwindow/dialogs/SaveEventsFormUnit.h"

#include "tests/support/Velmira.StandIn.Localization.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(SaveEventsForm, OpensWithNoProtectionAndWithoutPresetsAtItsFixedSize) {
  TSaveEventsForm form(nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Events Options"));
  EXPECT_EQ(form.size(), QSize(411, 111));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  // The three hints are tested as one mask, so a single one of them being set already fails the
  // check.
  EXPECT_FALSE(form.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
  EXPECT_TRUE(form.NoProtectionBtn->isChecked());
  EXPECT_FALSE(form.OnlyPlaybackBtn->isChecked());
  EXPECT_FALSE(form.EmbedPresetsBox->isChecked());
  EXPECT_EQ(form.Protection(), TEventsProtectionKind::None);
  EXPECT_FALSE(form.EmbedPresets());
  EXPECT_TRUE(form.OkBtn->isDefault());
}

TEST(SaveEventsForm, NamesItsComponentsAndShowsTheirTextsTranslated) {
  // The added mark makes a caption that bypassed the localization differ from the expected text.
  const auto localization = std::make_shared<TStandInLocalization>([](const QString& text) { return text + u'!'; });
  TSaveEventsForm form(localization);
  const struct {
    const char* Name;
    const char* Text;
  } cases[] = {{"OkBtn", "OK!"},
               {"CancelBtn", "Cancel!"},
               {"NoProtectionBtn", "No protection!"},
               {"OnlyPlaybackBtn", "Only allow playback!"},
               {"EmbedPresetsBox", "Save presets into events file!"}};
  for (const auto& c : cases) {
    const auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(c.Name));
    ASSERT_NE(button, nullptr) << c.Name;
    EXPECT_EQ(button->text(), QString::fromLatin1(c.Text)) << c.Name;
  }
  EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("Protection!"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Events Options!"));
  // The two radio buttons share one group.
  EXPECT_EQ(form.NoProtectionBtn->parentWidget(), form.OnlyPlaybackBtn->parentWidget());
}

TEST(SaveEventsForm, AnswersTheChosenProtectionAndPresets) {
  TSaveEventsForm form(nullptr);
  form.OnlyPlaybackBtn->click();
  form.EmbedPresetsBox->click();
  // Nothing unchecked this button directly; it must give way because the other radio button was
  // clicked.
  EXPECT_FALSE(form.NoProtectionBtn->isChecked());
  EXPECT_EQ(form.Protection(), TEventsProtectionKind::Full);
  EXPECT_TRUE(form.EmbedPresets());
  form.NoProtectionBtn->click();
  EXPECT_EQ(form.Protection(), TEventsProtectionKind::None);
}

TEST(SaveEventsForm, OkAcceptsWhileCancelAndEscapeReject) {
  const struct {
    const char* Name;
    std::function<void(TSaveEventsForm&)> Close;
    int Result;
  } cases[] = {
      {"OK", [](TSaveEventsForm& form) { form.OkBtn->click(); }, QDialog::Accepted},
      {"Cancel", [](TSaveEventsForm& form) { form.CancelBtn->click(); }, QDialog::Rejected},
      {"Escape",
       [](TSaveEventsForm& form) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&form, &escape);
       },
       QDialog::Rejected},
  };
  for (const auto& c : cases) {
    TSaveEventsForm form(nullptr);
    // ShowModal() blocks, so the closing action is queued beforehand and runs once the dialog's
    // event loop turns. Called directly before ShowModal(), it would act on a dialog that is not
    // running yet.
    QTimer::singleShot(0, &form, [&] { c.Close(form); });
    EXPECT_EQ(form.ShowModal(), c.Result) << c.Name;
  }
}

} // namespace
