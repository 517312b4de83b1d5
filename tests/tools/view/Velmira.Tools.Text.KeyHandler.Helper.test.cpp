// The editor's key codes are the ones the input adapters make of Qt's key events.

#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"

#include "tools/view/Velmira.Tools.InputAdapters.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

// Each row runs a Qt event through both steps: the adapter turns it into the editor's key code and
// text, and the kind is then worked out from that data. The modifiers matter as much as the key: X
// with Ctrl is a shortcut, while X with Shift is text.
TEST(TextToolKeyHandlerHelper, QtKeyEventsGiveTheKindsTheEditorExpects) {
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // The text alone does not decide the kind: Escape and Ctrl+A both carry a control character
    // and still give None, while Delete carries nothing and is Misc.
    QString Text;
    uint16_t Code;
    TTextToolKeyKind Kind;
  } cases[] = {
      {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), TextToolKey::Backspace, TTextToolKeyKind::Misc},
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), TextToolKey::Tab, TTextToolKeyKind::Misc},
      {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), TextToolKey::Return, TTextToolKeyKind::Misc},
      {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), TextToolKey::Return, TTextToolKeyKind::Misc},
      {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), TextToolKey::Escape, TTextToolKeyKind::None},
      {Qt::Key_End, Qt::NoModifier, QString(), TextToolKey::End, TTextToolKeyKind::Navigation},
      {Qt::Key_Home, Qt::NoModifier, QString(), TextToolKey::Home, TTextToolKeyKind::Navigation},
      {Qt::Key_Left, Qt::ShiftModifier, QString(), TextToolKey::Left, TTextToolKeyKind::Navigation},
      {Qt::Key_Up, Qt::NoModifier, QString(), TextToolKey::Up, TTextToolKeyKind::Navigation},
      {Qt::Key_Right, Qt::NoModifier, QString(), TextToolKey::Right, TTextToolKeyKind::Navigation},
      {Qt::Key_Down, Qt::NoModifier, QString(), TextToolKey::Down, TTextToolKeyKind::Navigation},
      {Qt::Key_Delete, Qt::NoModifier, QString(), TextToolKey::Delete, TTextToolKeyKind::Misc},
      {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), TextToolKey::C, TTextToolKeyKind::Shortcut},
      {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), TextToolKey::V, TTextToolKeyKind::Shortcut},
      {Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"), TextToolKey::X, TTextToolKeyKind::Shortcut},
      {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), 65, TTextToolKeyKind::None},
      {Qt::Key_X, Qt::ShiftModifier, QStringLiteral("X"), TextToolKey::X, TTextToolKeyKind::Text},
      {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 0x20, TTextToolKeyKind::Text},
      {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\x00E9"), 0, TTextToolKeyKind::Text},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers, c.Text);
    // The last row has no known key, so its code is 0, yet its printable character still makes it
    // text. Return and the keypad's Enter end up with the same code.
    const TToolKeyboardEventData data = ToolKeyboardEventDataOf(event);
    EXPECT_EQ(data.Key, c.Code) << c.Key;
    // The Qt key is printed on failure to tell which row it was; X appears twice, once for each
    // modifier.
    EXPECT_EQ(TextToolKeyKindOf(data), c.Kind) << c.Key;
  }
}

}  // namespace
