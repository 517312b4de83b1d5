/*
 * Checks the text field of a plug-in form: which typed characters each input mode lets through,
 * when the change handler runs and on which thread, and how mask, length and read-only settings
 * reach the QLineEdit. Fixture, worker and call recorder come from the shared dialog kit. Settings
 * go in through the edit block and are mostly read back from the widget.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Edit.h"

#include "tests/ui/dialogs/plugin/PluginDialogTestKit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace PluginEditTests {

using namespace PluginDialogTestKit;

// The 1 is the tag that the recorded calls are compared with, next to the id of the calling
// thread.
void OnEditChanged() { KitRecord(1); }

class PluginEdit : public TPluginDialogTest {
protected:
  TPluginDlgMgrEditBlock& Edits() { return *Block().EditBlock; }
  // Looks up control 0, so it fits only the first control of a form. The handle comes back through
  // the reference because New writes it.
  QLineEdit* NewEdit(const char16_t* text, void*& edit) {
    EXPECT_EQ(Edits().New(&edit, FForm, text), -1);
    return Widget<QLineEdit>(0);
  }
};

}  // namespace PluginEditTests

using namespace PluginEditTests;

TEST_F(PluginEdit, InputModesFilterTypedCharactersOnly) {
  void* edit = nullptr;
  QLineEdit* widget = NewEdit(u"", edit);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->width(), 82);
  // Mode 2 keeps digits, mode 1 keeps letters, and 0 and 3 let all four characters through.
  const std::vector<std::pair<int32_t, QString>> modes = {{2, "12"}, {1, "ab"}, {0, "a1b2"}, {3, "a1b2"}};
  for (const auto& [mode, typed] : modes) {
    widget->clear();
    ASSERT_EQ(Edits().SetInputMode(edit, mode), -1);
    QTest::keyClicks(widget, "a1b2");
    EXPECT_EQ(widget->text(), typed) << mode;
  }
  // Letters outside 7 bits are no letters here; editing keys pass.
  ASSERT_EQ(Edits().SetInputMode(edit, 1), -1);
  widget->clear();
  QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
  QApplication::sendEvent(widget, &accented);
  QTest::keyClicks(widget, "z");
  // Left moves the cursor in front of the z, where Backspace has nothing to delete. Were Left
  // swallowed by the filter, Backspace would erase the z and the text would be empty.
  QTest::keyClick(widget, Qt::Key_Left);
  QTest::keyClick(widget, Qt::Key_Backspace);
  EXPECT_EQ(widget->text(), "z");
  // Pasted and set texts are not filtered.
  ASSERT_EQ(Edits().SetInputMode(edit, 2), -1);
  QApplication::clipboard()->setText("x9");
  widget->clear();
  widget->paste();
  EXPECT_EQ(widget->text(), "x9");
  ASSERT_EQ(Edits().SetCaption(edit, u"q"), -1);
  EXPECT_EQ(widget->text(), "q");
}

TEST_F(PluginEdit, ChangesCallBackWhenCommittedOrSetToAnotherText) {
  void* edit = nullptr;
  QLineEdit* widget = NewEdit(u"Radius", edit);
  EXPECT_EQ(widget->text(), "Radius");
  ASSERT_EQ(Edits().SetChangedHandler(edit, &OnEditChanged), -1);
  std::thread::id workerId;
  std::vector<TKitCall> afterOther, afterSame;
  OnWorker([&] {
    workerId = std::this_thread::get_id();
    EXPECT_EQ(Edits().SetCaption(edit, u"Size"), -1);
    // Taking the calls also empties the record, so afterSame can only hold what the second,
    // unchanged SetCaption caused.
    afterOther = TakeKitCalls();
    EXPECT_EQ(Edits().SetCaption(edit, u"Size"), -1);
    afterSame = TakeKitCalls();
  });
  EXPECT_EQ(afterOther, (std::vector<TKitCall>{{1, workerId}}));
  EXPECT_TRUE(afterSame.empty());
  EXPECT_EQ(QString::fromUtf16(Edits().GetCaption(edit)), "Size");

  // Typing commits with Enter, once; Enter without a change calls nothing.
  QTest::keyClicks(widget, "s");
  EXPECT_TRUE(TakeKitCalls().empty());
  QTest::keyClick(widget, Qt::Key_Return);
  EXPECT_EQ(TakeKitCalls(), (std::vector<TKitCall>{{1, std::this_thread::get_id()}}));
  QTest::keyClick(widget, Qt::Key_Return);
  EXPECT_TRUE(TakeKitCalls().empty());
}

TEST_F(PluginEdit, PasswordMaskReadOnlyAndLength) {
  void* edit = nullptr;
  QLineEdit* widget = NewEdit(u"secret", edit);
  for (const char16_t* mask : {u"*", u"#!"}) {
    ASSERT_EQ(Edits().SetPasswordChar(edit, mask), -1);
    EXPECT_EQ(widget->echoMode(), QLineEdit::Password);
  }
  // Both an empty and a null mask turn masking off. The cast gives the two list elements one type,
  // without which the list would not compile.
  for (const char16_t* mask : {u"", static_cast<const char16_t*>(nullptr)}) {
    ASSERT_EQ(Edits().SetPasswordChar(edit, u"*"), -1);
    ASSERT_EQ(Edits().SetPasswordChar(edit, mask), -1);
    EXPECT_EQ(widget->echoMode(), QLineEdit::Normal);
  }
  ASSERT_EQ(Edits().SetMaxLength(edit, 3), -1);
  EXPECT_EQ(widget->maxLength(), 3);
  // A length of 0 lifts the limit: the widget goes back to 32767, the default of QLineEdit.
  ASSERT_EQ(Edits().SetMaxLength(edit, 0), -1);
  EXPECT_EQ(widget->maxLength(), 32767);
  ASSERT_EQ(Edits().SetReadOnly(edit, -1), -1);
  EXPECT_TRUE(widget->isReadOnly());
}
