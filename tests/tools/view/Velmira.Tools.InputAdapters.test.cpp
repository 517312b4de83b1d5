/*
 * Checks the translation of Qt input into the records the tools work with: virtual key codes,
 * shift state, mouse buttons, and whole key and mouse events. The first tests feed plain values to
 * the conversion functions, and the later ones build real Qt events that combine those
 * conversions. Mouse events also need a viewer, because their position is mapped to the document
 * through it.
 */
#include "tools/view/Velmira.Tools.InputAdapters.h"

#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

TEST(ToolsInputAdapters, QtKeysHaveFixedVirtualKeyCodes) {
  // The keypad modifier picks the code where a key exists twice: 0 is 0x30 on the main block and
  // 0x60 on the keypad, plus is 0xBB and 0x6B. Shifted characters give the code of the key they
  // sit on, so the exclamation mark is 0x31 like the digit 1. A key without an entry gives 0.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    uint16_t Code;
  } cases[] = {
      {Qt::Key_A, {}, 0x41},          {Qt::Key_Z, {}, 0x5A},
      {Qt::Key_0, {}, 0x30},          {Qt::Key_9, {}, 0x39},
      {Qt::Key_0, Qt::KeypadModifier, 0x60}, {Qt::Key_7, Qt::KeypadModifier, 0x67},
      {Qt::Key_Plus, Qt::KeypadModifier, 0x6B}, {Qt::Key_Plus, {}, 0xBB},
      {Qt::Key_F1, {}, 0x70},         {Qt::Key_F12, {}, 0x7B},
      {Qt::Key_Space, {}, 0x20},      {Qt::Key_Escape, {}, 0x1B},
      {Qt::Key_Return, {}, 0x0D},     {Qt::Key_Backspace, {}, 0x08},
      {Qt::Key_Shift, {}, 0x10},      {Qt::Key_Control, {}, 0x11},
      {Qt::Key_Alt, {}, 0x12},        {Qt::Key_Left, {}, 0x25},
      {Qt::Key_Down, {}, 0x28},       {Qt::Key_PageUp, {}, 0x21},
      {Qt::Key_Delete, {}, 0x2E},     {Qt::Key_BracketLeft, {}, 0xDB},
      {Qt::Key_BraceRight, {}, 0xDD}, {Qt::Key_Minus, {}, 0xBD},
      {Qt::Key_Exclam, {}, 0x31},     {Qt::Key_MediaPlay, {}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyOf(c.Key, c.Modifiers), c.Code) << std::hex << c.Key;
}

TEST(ToolsInputAdapters, VirtualKeyCodesGoBackToTheirUnshiftedQtKeys) {
  // Several Qt keys can share a code, so the way back has to choose one: 0xBB comes from Key_Plus
  // above but returns as the unshifted Key_Equal. Codes from the keypad bring KeypadModifier with
  // them, and codes without a key give 0.
  const struct {
    uint16_t Code;
    int Key;
    Qt::KeyboardModifiers Modifiers;
  } cases[] = {
      {65, Qt::Key_A, Qt::NoModifier},          {'7', Qt::Key_7, Qt::NoModifier},
      {0x0D, Qt::Key_Return, Qt::NoModifier},   {0x09, Qt::Key_Tab, Qt::NoModifier},
      {0xBB, Qt::Key_Equal, Qt::NoModifier},    {0xBC, Qt::Key_Comma, Qt::NoModifier},
      {0xDE, Qt::Key_Apostrophe, Qt::NoModifier}, {0x71, Qt::Key_F2, Qt::NoModifier},
      {0x63, Qt::Key_3, Qt::KeypadModifier},    {0x6B, Qt::Key_Plus, Qt::KeypadModifier},
      {0x12, Qt::Key_Alt, Qt::NoModifier},      {0x00, 0, Qt::NoModifier},
      {0xFF, 0, Qt::NoModifier},
  };
  for (const auto& c : cases) {
    const TQtKey key = QtKeyOf(c.Code);
    EXPECT_EQ(key.Key, c.Key) << c.Code;
    EXPECT_EQ(key.Modifiers, c.Modifiers) << c.Code;
    // Key and modifiers together must lead back to the same code. Without KeypadModifier, 0x63
    // would return as the main block's 0x33.
    if (key.Key != 0) {
      EXPECT_EQ(VirtualKeyOf(key.Key, key.Modifiers), c.Code) << c.Code;
    }
  }
}

TEST(ToolsInputAdapters, ModifiersAndButtonsMakeTheShiftState) {
  EXPECT_EQ(ToolShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
                             Qt::LeftButton | Qt::RightButton | Qt::MiddleButton),
            (TShiftState{TShiftStateFlag::Shift, TShiftStateFlag::Ctrl, TShiftStateFlag::Alt, TShiftStateFlag::Command,
                         TShiftStateFlag::Left, TShiftStateFlag::Right, TShiftStateFlag::Middle}));
  EXPECT_EQ(ToolShiftStateOf({}, {}), TShiftState());
  EXPECT_EQ(ToolMouseButtonOf(Qt::LeftButton), TMouseButton::Left);
  EXPECT_EQ(ToolMouseButtonOf(Qt::RightButton), TMouseButton::Right);
  EXPECT_EQ(ToolMouseButtonOf(Qt::MiddleButton), TMouseButton::Middle);
  // A button the tools have no value for counts as Left.
  EXPECT_EQ(ToolMouseButtonOf(Qt::BackButton), TMouseButton::Left);
}

TEST(ToolsInputAdapters, AKeyEventBecomesTheKeyboardRecord) {
  const QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  // The code comes from the key and the character from the event's text, so they are checked
  // apart: 0x41 and 'A'.
  EXPECT_EQ(ToolKeyboardEventDataOf(event), TToolKeyboardEventData::Create(0x41, u'A', {TShiftStateFlag::Shift}));
  const QKeyEvent silent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  // Shift alone types no text, which leaves the character 0.
  EXPECT_EQ(ToolKeyboardEventDataOf(silent).KeyChar, 0);
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests with a viewer have a suite
// name of their own.
class ToolsInputAdaptersOnAViewer : public TEngineTest {};

TEST_F(ToolsInputAdaptersOnAViewer, MouseEventsCarryTheirButtonKindAndPoints) {
  TZTKCustomImageRotatingViewer viewer;
  const QPointF at(30.5, 20.0);  // halves round to even
  const QMouseEvent press(QEvent::MouseButtonPress, at, viewer.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::AltModifier);
  const TToolMouseEventData down = ToolMouseEventDataOf(viewer, press);
  EXPECT_EQ(down.ViewportPos, (TPoint{30, 20}));
  // The document point is taken from the rounded viewport point 30,20 and not from 30.5.
  EXPECT_EQ(down.DocumentPos, viewer.ControlToBitmap({30, 20}, TRectRounding::Inside));
  EXPECT_EQ(down.Button, TMouseButton::Right);
  // Held keys and held buttons end up in one set.
  EXPECT_EQ(down.Shift, (TShiftState{TShiftStateFlag::Alt, TShiftStateFlag::Right}));
  EXPECT_EQ(down.Source, TToolMouseEventSource::Mouse);

  const QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewer.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          {});
  EXPECT_TRUE(ToolMouseEventDataOf(viewer, twice).Shift.Contains(TShiftStateFlag::Double));
  const QMouseEvent move(QEvent::MouseMove, at, viewer.mapToGlobal(at), Qt::NoButton, Qt::RightButton, {});
  // A move has no button that caused it, so Button falls back to Left even though the right one is
  // held.
  EXPECT_EQ(ToolMouseEventDataOf(viewer, move).Button, TMouseButton::Left);
}
