/*
 * Checks the message and input dialogs on three levels: plain functions for types and layout,
 * forms that are built and driven directly, and calls that block in a modal loop. The forms expose
 * their child widgets, so the tests read and click those. For a blocking call the work has to be
 * queued with WhenModal beforehand, because the next statement runs only once the dialog has
 * closed. The answers are modal result numbers, such as 1 for OK and 2 for Cancel; Escape or
 * closing the form also gives 2.
 */
#include "ui/controls/OVT.FMX.Dialogs.h"

#include "ui/controls/OVT.FMX.Glyph.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace {

// Lists object names in the order of form.Buttons. Names are used because captions can be
// translated or carry an accelerator sign, as "Yes to &All" does.
std::vector<QString> ButtonNames(const TMessageForm& form) {
  std::vector<QString> names;
  for (const QPushButton* button : form.Buttons) {
    names.push_back(button->objectName());
  }
  return names;
}

// Builds a form without showing it; the caller owns it. The type is fixed to Warning, which the
// title and glyph checks rely on, and the empty translate function leaves the captions in English.
std::unique_ptr<TMessageForm> Dialog(TOVTMsgDlgButtons buttons, const QString& message = "Save changes?",
                                     const QString& details = {}, bool checked = false) {
  return CreateMessageDialog(message, details, TOVTMsgDlgType::Warning, buttons, {}, checked);
}

// Measures the form's own font, so expected sizes follow whatever font the machine running the
// tests uses.
QSize Units(const QWidget& form) { return GetAveCharSize(QFontMetricsF(form.font())); }

// Runs work once the modal loop has started.
void WhenModal(std::function<void(QWidget*)> work) {
  // A zero timer fires when an event loop next runs, here the one inside the blocking call, so
  // this has to be called first. The work receives null if no modal widget is active, and it must
  // close the dialog, or the blocking call does not return.
  QTimer::singleShot(0, [work = std::move(work)] { work(QApplication::activeModalWidget()); });
}

} // namespace

TEST(DialogTypes, NamesCaptionsAndModalResults) {
  struct TCase { TOVTMsgDlgBtn Button; const char* Name; const char* Caption; int Result; };
  // Result numbers do not follow the order of the buttons: Yes comes first but answers 6, and
  // Cancel answers 2. Help and DoNotShowAgain have 0, since Help leaves the dialog open and the
  // other becomes a check box.
  const TCase cases[] = {
      {TOVTMsgDlgBtn::Yes, "Yes", "Yes", 6},
      {TOVTMsgDlgBtn::No, "No", "No", 7},
      {TOVTMsgDlgBtn::OK, "OK", "OK", 1},
      {TOVTMsgDlgBtn::Abort, "Abort", "Abort", 3},
      {TOVTMsgDlgBtn::Retry, "Retry", "Retry", 4},
      {TOVTMsgDlgBtn::Ignore, "Ignore", "Ignore", 5},
      {TOVTMsgDlgBtn::All, "All", "All", 12},
      {TOVTMsgDlgBtn::NoToAll, "NoToAll", "No to All", 13},
      {TOVTMsgDlgBtn::YesToAll, "YesToAll", "Yes to &All", 14},
      {TOVTMsgDlgBtn::Help, "Help", "Help", 0},
      {TOVTMsgDlgBtn::Close, "Close", "Close", 8},
      {TOVTMsgDlgBtn::Append, "Append", "Append", 100},
      {TOVTMsgDlgBtn::Group, "Group", "Group only", 101},
      {TOVTMsgDlgBtn::GroupAndContents, "GroupAndContents", "Group and contents", 102},
      {TOVTMsgDlgBtn::Cancel, "Cancel", "Cancel", 2},
      {TOVTMsgDlgBtn::DoNotShowAgain, "DoNotShowAgain", "Do not show again", 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MsgDlgButtonName(c.Button), c.Name);
    EXPECT_EQ(MsgDlgButtonCaption(c.Button), c.Caption);
    EXPECT_EQ(MsgDlgModalResult(c.Button), c.Result) << c.Name;
  }
  EXPECT_EQ(MsgDlgTypeCaption(TOVTMsgDlgType::Warning), "Warning");
  EXPECT_EQ(MsgDlgTypeCaption(TOVTMsgDlgType::Error), "Error");
  EXPECT_EQ(MsgDlgTypeCaption(TOVTMsgDlgType::Information), "Information");
  EXPECT_EQ(MsgDlgTypeCaption(TOVTMsgDlgType::Confirmation), "Confirm");
  // Each button takes the bit of its position in the enumeration: Yes is bit 0 (0x0001) and Cancel
  // bit 14 (0x4000), together 0x4001. Reordering the enumeration would change this number.
  EXPECT_EQ((TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::Cancel}.Bits()), 0x4001);
}

TEST(DialogTypes, ConvertsQtsStandardButtons) {
  // Qt's flags use different bit values, so they have to be mapped button by button and cannot be
  // cast. Comparing Bits makes the order of listing irrelevant.
  const TOVTMsgDlgButtons converted = MsgDlgButtonsFrom(QMessageBox::Ok | QMessageBox::YesToAll | QMessageBox::Help);
  EXPECT_EQ(converted.Bits(), (TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK, TOVTMsgDlgBtn::YesToAll, TOVTMsgDlgBtn::Help}.Bits()));
}

TEST(MessageDialog, YesNoCancelReadsLeftToRightWithYesDefaultAndCancelCancelling) {
  // The buttons are passed in reverse. A set of bits keeps no order, so the row is decided by the
  // dialog's own order, with Buttons[0] leftmost.
  auto form = Dialog({TOVTMsgDlgBtn::Cancel, TOVTMsgDlgBtn::No, TOVTMsgDlgBtn::Yes});
  EXPECT_EQ(ButtonNames(*form), (std::vector<QString>{"Yes", "No", "Cancel"}));
  // Positions are read before the form is shown, so the buttons must already be placed when
  // creation returns.
  EXPECT_LT(form->Buttons[0]->x(), form->Buttons[1]->x());
  EXPECT_LT(form->Buttons[1]->x(), form->Buttons[2]->x());
  EXPECT_EQ(form->DefaultButton, form->Buttons[0]);
  EXPECT_TRUE(form->Buttons[0]->isDefault());
  EXPECT_EQ(form->CancelButton, form->Buttons[2]);
  EXPECT_EQ(form->windowTitle(), "Warning");
  EXPECT_NE(qobject_cast<TOVTWarningGlyph*>(form->Image), nullptr);
  form->show();
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(form->result(), 2);
  EXPECT_FALSE(form->isVisible());
}

TEST(MessageDialog, OKAloneAnswersEnterWithOneAndEscapeWithTwo) {
  auto form = Dialog({TOVTMsgDlgBtn::OK});
  // A single OK serves as both default and cancel button. Escape below still answers 2 and not
  // OK's 1, so being the cancel button does not make its result the answer to Escape.
  EXPECT_EQ(form->DefaultButton, form->CancelButton);
  form->show();
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_EQ(form->result(), 1);
  // The same form is shown again with 1 left over as its result, so the 2 has to come from the
  // Escape key.
  form->show();
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(form->result(), 2);
}

TEST(MessageDialog, AbortAndIgnoreHaveNoDefaultButton) {
  auto form = Dialog({TOVTMsgDlgBtn::Abort, TOVTMsgDlgBtn::Ignore});
  EXPECT_EQ(form->DefaultButton, nullptr);
  EXPECT_EQ(form->CancelButton, nullptr);
  form->show();
  // With no default button Enter has nothing to press and the form stays open; the click on Ignore
  // then ends it with 5.
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_TRUE(form->isVisible());
  QTest::mouseClick(form->Buttons[1], Qt::LeftButton);
  EXPECT_EQ(form->result(), 5);
}

TEST(MessageDialog, HelpDoesNotClose) {
  auto form = Dialog({TOVTMsgDlgBtn::OK, TOVTMsgDlgBtn::Help});
  form->show();
  // Help stands to the right of OK, hence index 1. Its click must leave the form open, and closing
  // the form without an answering button then gives 2.
  QTest::mouseClick(form->Buttons[1], Qt::LeftButton);
  EXPECT_TRUE(form->isVisible());
  form->close();
  EXPECT_EQ(form->result(), 2);
}

TEST(MessageDialog, TheCheckBoxStartsFromTheVariableAndWritesItBack) {
  // Starting from true and ending with false tests both directions: the box has to open checked,
  // and clearing it has to reach the variable.
  bool doNotShowAgain = true;
  WhenModal([](QWidget* modal) {
    auto* form = qobject_cast<TMessageForm*>(modal);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->DoNotShowAgain, nullptr);
    EXPECT_TRUE(form->DoNotShowAgain->isChecked());
    EXPECT_EQ(form->DoNotShowAgain->text(), "Do not show again");
    form->DoNotShowAgain->setChecked(false);
    form->DefaultButton->click();
  });
  const int result = MessageDlg("Flatten the image?", TOVTMsgDlgType::Confirmation,
                                {TOVTMsgDlgBtn::OK, TOVTMsgDlgBtn::DoNotShowAgain}, {}, &doNotShowAgain);
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(doNotShowAgain);
}

TEST(MessageDialog, RunsModallyAndAnswersTheButtonsResult) {
  // The button is found by its object name, not its caption. Its result 7 becomes the return value
  // of the blocking call.
  WhenModal([](QWidget* modal) { modal->findChild<QPushButton*>("No")->click(); });
  EXPECT_EQ(MessageDlg("Replace?", {}, TOVTMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No, {}), 7);
  // With null pointers the call answers 2, like a cancelled dialog. No work is queued to close
  // anything here, so it has to return by itself.
  EXPECT_EQ(ShowMessageDialog(nullptr, -1, -1, nullptr), 2);
}

TEST(MessageDialog, TranslatesCaptionsButNeverTheMessage) {
  // The brackets mark every text that went through the function. Captions are passed with their
  // accelerator sign, so a translation table needs "Yes to &All" as its key, while message and
  // details reach their labels unchanged.
  const TOVTTranslate translate = [](const QString& text) { return "[" + text + "]"; };
  auto form = CreateMessageDialog("Done", "Saved", TOVTMsgDlgType::Information,
                                  {TOVTMsgDlgBtn::YesToAll, TOVTMsgDlgBtn::DoNotShowAgain}, translate, false);
  EXPECT_EQ(form->windowTitle(), "[Information]");
  EXPECT_EQ(form->Buttons.front()->text(), "[Yes to &All]");
  EXPECT_EQ(form->DoNotShowAgain->text(), "[Do not show again]");
  EXPECT_EQ(form->Message->text(), "Done");
  EXPECT_EQ(form->Details->text(), "Saved");
}

TEST(MessageDialog, IsSizedInDialogUnits) {
  auto withDetails = Dialog({TOVTMsgDlgBtn::OK}, "Short", "Some details");
  const QSize units = Units(*withDetails);
  // A width of zero would make the expected sizes below meaningless, so the test stops here in
  // that case.
  ASSERT_GT(units.width(), 0);
  // Horizontal dialog units are quarters of the average character width: at 7 pixels the form is
  // 300 * 7 / 4 = 525 wide. The multiplication comes first because 7 / 4 alone would truncate to
  // 1.
  EXPECT_EQ(withDetails->width(), 300 * units.width() / 4);
  auto plain = Dialog({TOVTMsgDlgBtn::OK}, "Short");
  // Without details the width follows the content up to 250 units, 437 pixels at a character width
  // of 7. The added 1 turns the comparison into "at most".
  EXPECT_LT(plain->width(), 250 * units.width() / 4 + 1);
  // For characters of 7 by 16 this gives 101 * 7 / 8 = 88 by 11 * 16 / 8 = 22, the button size
  // behind the numbers in the layout test.
  EXPECT_EQ(plain->Buttons.front()->size(), QSize(101 * units.width() / 8, 11 * units.height() / 8));
}

TEST(MessageDialog, LaysOutMessageAndDetailsBesideTheIcon) {
  TMessageDialogInput input;
  // Fixed units and text sizes make the result independent of fonts and screens. At 7 by 16 the
  // margins come to 14 across and 16 down.
  input.Units = {7, 16};
  input.HasMessage = true;
  input.MessageText = {100, 20};
  input.ButtonCount = 2;
  TMessageDialogLayout layout = LayoutMessageDialog(input);
  EXPECT_EQ(layout.Message.height(), 32); // level with the icon
  EXPECT_EQ(layout.Image, QRect(14, 16, 32, 32));
  EXPECT_EQ(layout.Message.left(), 14 + 32 + 10);
  // From top to bottom: margin 16, icon row 32, gap 16, buttons 22, margin 16, together 102.
  EXPECT_EQ(layout.Client.height(), 16 + 32 + 16 + 22 + 16);
  // Two buttons of 88 with 7 between them, right-aligned at the margin.
  ASSERT_EQ(layout.Buttons.size(), 2u);
  // QRect::right() is the last pixel inside the rectangle, left + width - 1, which explains the 1
  // added here and taken off in the next check.
  EXPECT_EQ(layout.Buttons[1].right() + 1, layout.Client.width() - 14);
  EXPECT_EQ(layout.Buttons[1].left() - layout.Buttons[0].right() - 1, 7);
  // Icon, gap and text need 142 pixels but the two buttons need 183, so the buttons decide: 183 +
  // 28 = 211, well under the limit of 437.
  EXPECT_EQ(layout.Client.width(), std::min(437, std::max(100 + 10 + 32, 2 * 88 + 7) + 28));

  // The same input is turned into one with details only. Text 5 pixels high still gets a frame as
  // tall as the icon, and the width is the fixed 525 although the text needs only 100.
  input.HasMessage = false;
  input.MessageText = {};
  input.HasDetails = true;
  input.DetailsText = {100, 5};
  layout = LayoutMessageDialog(input);
  EXPECT_EQ(layout.Frame.top(), 16);
  EXPECT_EQ(layout.Frame.height(), 32);
  EXPECT_EQ(layout.Client.width(), 525);
}

TEST(MessageDialog, AnEmptyDialogShowsTheIconAndItsButtons) {
  auto form = CreateMessageDialog({}, {}, TOVTMsgDlgType::Error, {}, {}, false);
  // An empty text creates no label, so code that reads Message or Details has to expect null.
  EXPECT_EQ(form->Message, nullptr);
  EXPECT_EQ(form->Details, nullptr);
  EXPECT_TRUE(form->Buttons.empty());
  const QSize units = Units(*form);
  // The three margins lie above the icon, between icon and buttons, and at the bottom. The button
  // row keeps its height even when it holds no button.
  EXPECT_EQ(form->height(), 3 * (8 * units.height() / 8) + 32 + 11 * units.height() / 8);
}

// A message longer than the screen must not push the buttons off it: it scrolls instead.
TEST(MessageDialog, ALongMessageScrollsWithinTheWorkArea) {
  QString message;
  for (int i = 0; i < 10000; ++i) {
    // Every word ends in a blank, which gives the label places to wrap; the text grows in height
    // and not in width.
    message += QStringLiteral("word%1 ").arg(i % 10);
  }
  message.truncate(100000);
  auto form = Dialog({TOVTMsgDlgBtn::OK}, message, "details");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(form->height(), area.height());
  auto* scroll = form->findChild<QScrollArea*>("MessageScroll");
  ASSERT_NE(scroll, nullptr);
  // Shown before measuring, so that the viewport has its laid-out width; the height the message
  // needs depends on that width.
  form->show();
  EXPECT_LT(scroll->height(), form->Message->heightForWidth(scroll->viewport()->width()));
  // The button has to end no higher than the scroll area and still lie inside the form.
  EXPECT_GE(form->Buttons.front()->geometry().bottom(), scroll->geometry().bottom());
  EXPECT_LE(form->Buttons.front()->geometry().bottom(), form->height());
}

TEST(MessageDialog, NamesEachOpenDialogUniquely) {
  auto first = Dialog({TOVTMsgDlgBtn::OK});
  EXPECT_EQ(first->objectName(), "TOVTMessageDialogForm1");
  auto second = Dialog({TOVTMsgDlgBtn::OK});
  EXPECT_EQ(second->objectName(), "TOVTMessageDialogForm2");
  // Destroying the first form frees its number while the second still holds 2, so the next form is
  // number 1 again. Names are unique among living forms only, and the first check relies on
  // earlier tests having destroyed theirs.
  first.reset();
  EXPECT_EQ(Dialog({TOVTMsgDlgBtn::OK})->objectName(), "TOVTMessageDialogForm1");
}

TEST(CenterForm, CentresOverTheMainWindowWithinTheWorkArea) {
  QWidget main;
  main.setGeometry(100, 100, 400, 300);
  QWidget form;
  form.resize(200, 100);
  CenterForm(&form, &main);
  // The main window's centre is (300,250); taking off half the form, 100 and 50, gives (200,200).
  EXPECT_EQ(form.pos(), QPoint(100 + 200 - 100, 100 + 150 - 50));
  main.move(-1000, -1000);
  // Centring alone would now give (-900,-900), so the position is moved to the nearest corner of
  // the work area.
  CenterForm(&form, &main);
  const QRect area = main.screen()->availableGeometry();
  EXPECT_EQ(form.pos(), area.topLeft());
}

TEST(InputQuery, RejectsInconsistentArrays) {
  // One value is too few for two prompts. For the second call it is enough for zero prompts, so
  // there the rule about empty prompts has to raise the error.
  QStringList values{"a"};
  try {
    InputQueryEx("Rename", {"First", "Second"}, {}, values);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Length of value array must be >= length of prompt array");
  }
  try {
    InputQueryEx("Rename", {}, {}, values);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Prompt array must not be empty");
  }
}

TEST(InputQuery, MasksPromptsThatBeginWithAControlCharacter) {
  // The escape ends at P because P is no hex digit; a prompt beginning with a letter from A to F
  // would be swallowed into the number.
  EXPECT_TRUE(IsPasswordPrompt(QStringLiteral("\x01Password")));
  EXPECT_FALSE(IsPasswordPrompt(QStringLiteral("\x01")));
  EXPECT_FALSE(IsPasswordPrompt(QStringLiteral("Name")));
  auto form = CreateInputQueryForm("Log in", {"\x01Password", "\x01", "Name"}, {}, {"secret", "x", "me"});
  EXPECT_EQ(form->Prompts[0]->text(), "Password");
  EXPECT_EQ(form->Edits[0]->echoMode(), QLineEdit::Password);
  // A control character with no text after it does not ask for masking: it is kept as the prompt,
  // and the edit shows what is typed.
  EXPECT_EQ(form->Prompts[1]->text(), "\x01");
  EXPECT_EQ(form->Edits[1]->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(form->Edits[2]->text(), "me");
  EXPECT_EQ(form->Edits[2]->maxLength(), 255);
  EXPECT_EQ(form->windowTitle(), "Log in");
}

TEST(InputQuery, WritesTheValuesOnlyOnOK) {
  QString value = "Layer 1";
  WhenModal([](QWidget* modal) {
    auto* form = qobject_cast<TInputQueryForm*>(modal);
    ASSERT_NE(form, nullptr);
    // The edit is changed before Escape too, so an unchanged value proves that the typed text was
    // dropped and not just that nothing was typed.
    form->Edits[0]->setText("Background");
    QTest::keyClick(form, Qt::Key_Escape);
  });
  EXPECT_FALSE(InputQuery("Rename", "Name", {}, value));
  EXPECT_EQ(value, "Layer 1");
  WhenModal([](QWidget* modal) {
    auto* form = qobject_cast<TInputQueryForm*>(modal);
    ASSERT_NE(form, nullptr);
    form->Edits[0]->setText("Background");
    form->OKButton->click();
  });
  EXPECT_TRUE(InputQuery("Rename", "Name", [](const QString& t) { return t; }, value));
  EXPECT_EQ(value, "Background");
}

TEST(InputQuery, AHugePromptStaysWithinThreeQuartersOfTheWorkArea) {
  // One unbroken run of letters offers no blank to wrap at, so the limits on the form itself have
  // to hold the size.
  auto form = CreateInputQueryForm("Rename", {QString(100000, u'p')}, {}, {"v"});
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(form->width(), area.width() * 3 / 4 + 1);
  EXPECT_LE(form->height(), area.height() * 5 / 6);
}
