/*
 * Translates Qt key, mouse and tablet events into the tools' own event records, and key codes in
 * both directions. Keys go through the keypad codes, then plain ranges, then KeyTable; QtKeyOf
 * walks the same sources backwards and skips shifted symbols. Mouse and tablet events build a
 * shift state from modifiers, buttons and device, then meet in PointerData, which rounds the
 * position and separates moves from presses and releases. Nothing here keeps state between calls.
 */
#include "tools/view/Velmira.Tools.InputAdapters.h"

#include "engine/base/ZTK.Rounding.h"
#include "view/ZTK.Image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>

#include <algorithm>
#include <utility>

namespace {

// Keys whose codes follow no range. The shifted symbols of a US keyboard take their key's code.
constexpr std::pair<int, uint16_t> KeyTable[] = {
    {Qt::Key_Space, 0x20},       {Qt::Key_Exclam, '1'},      {Qt::Key_QuoteDbl, 0xDE},  {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},       {Qt::Key_Percent, '5'},     {Qt::Key_Ampersand, '7'},  {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},       {Qt::Key_Minus, 0xBD},      {Qt::Key_Period, 0xBE},    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Colon, 0xBA},       {Qt::Key_Semicolon, 0xBA},  {Qt::Key_Less, 0xBC},      {Qt::Key_Equal, 0xBB},
    {Qt::Key_Greater, 0xBE},     {Qt::Key_Question, 0xBF},   {Qt::Key_At, '2'},         {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},   {Qt::Key_BracketRight, 0xDD}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Underscore, 0xBD},
    {Qt::Key_QuoteLeft, 0xC0},   {Qt::Key_BraceLeft, 0xDB},  {Qt::Key_Bar, 0xDC},       {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_AsciiTilde, 0xC0},  {Qt::Key_Escape, 0x1B},     {Qt::Key_Tab, 0x09},       {Qt::Key_Backtab, 0x09},
    {Qt::Key_Backspace, 0x08},   {Qt::Key_Return, 0x0D},     {Qt::Key_Enter, 0x0D},     {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},      {Qt::Key_Pause, 0x13},      {Qt::Key_Print, 0x2C},     {Qt::Key_Home, 0x24},
    {Qt::Key_End, 0x23},         {Qt::Key_Left, 0x25},       {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},   {Qt::Key_Down, 0x28},      {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
    {Qt::Key_Shift, 0x10},   {Qt::Key_Control, 0x11},   {Qt::Key_Meta, 0x5B},    {Qt::Key_Alt, 0x12},
    {Qt::Key_CapsLock, 0x14}, {Qt::Key_NumLock, 0x90},  {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Menu, 0x5D},
    {Qt::Key_Help, 0x2F},    {Qt::Key_AltGr, 0x12},
};

// A linear search in which 0 means not found; no entry of the table has the code 0.
uint16_t Lookup(int key) {
  for (const auto& [qtKey, code] : KeyTable) {
    if (qtKey == key)
      return code;
  }
  return 0;
}

// The symbols typed with Shift on a US keyboard, which share their key's code.
constexpr int ShiftedKeys[] = {Qt::Key_Exclam, Qt::Key_QuoteDbl, Qt::Key_NumberSign, Qt::Key_Dollar,
                               Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_ParenLeft, Qt::Key_ParenRight,
                               Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Colon, Qt::Key_Less,
                               Qt::Key_Greater, Qt::Key_Question, Qt::Key_At, Qt::Key_AsciiCircum,
                               Qt::Key_Underscore, Qt::Key_BraceLeft, Qt::Key_Bar, Qt::Key_BraceRight,
                               Qt::Key_AsciiTilde, Qt::Key_Backtab};

// Used by the reverse lookup alone. A shifted symbol added to KeyTable must be listed in
// ShiftedKeys too, or QtKeyOf may return it instead of the plain key.
bool IsShifted(int key) { return std::find(std::begin(ShiftedKeys), std::end(ShiftedKeys), key) != std::end(ShiftedKeys); }

// The keypad's digits and operators.
uint16_t KeypadKeyOf(int key) {
  // Key_7 on the keypad gives 0x67, while the same key in the main block gives 0x37.
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return uint16_t(0x60 + (key - Qt::Key_0));
  switch (key) {
    case Qt::Key_Asterisk:
      return 0x6A;
    case Qt::Key_Plus:
      return 0x6B;
    case Qt::Key_Minus:
      return 0x6D;
    // Keyboard layouts differ in the keypad's decimal key, so both symbols share a code; QtKeyOf
    // answers with the period.
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return 0x6E;
    case Qt::Key_Slash:
      return 0x6F;
    // The same code as Return, so the two keys can't be told apart afterwards.
    case Qt::Key_Enter:
      return 0x0D;
    // 0 sends the caller on to the general table, which serves keypad keys such as Home and the
    // arrows.
    default:
      return 0;
  }
}

// Adds to the given state and clears nothing in it.
TShiftState WithModifiers(TShiftState shift, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ShiftModifier)
    shift.Include(TShiftStateFlag::Shift);
  if (modifiers & Qt::AltModifier)
    shift.Include(TShiftStateFlag::Alt);
  if (modifiers & Qt::ControlModifier)
    shift.Include(TShiftStateFlag::Ctrl);
  if (modifiers & Qt::MetaModifier)
    shift.Include(TShiftStateFlag::Command);
  return shift;
}

// The shared end of both pointer overloads. For a move the button is not passed on, since Qt
// reports none for moves; the held buttons are in shift.
TToolMouseEventData PointerData(TZTKCustomImage& viewer, TToolMouseEventSource source, bool isMove,
                                Qt::MouseButton button, TShiftState shift, QPointF position) {
  const int32_t x = RoundToInt32(position.x()), y = RoundToInt32(position.y());
  return isMove ? TToolMouseEventData::CreateForMove(viewer, source, shift, x, y)
                : TToolMouseEventData::Create(viewer, source, ToolMouseButtonOf(button), shift, x, y);
}

}  // namespace

uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  // This must come before the digit range below, which would otherwise give a keypad 5 the code
  // 0x35 instead of 0x65. A key that KeypadKeyOf doesn't know falls through; on macOS, for one, Qt
  // sets the keypad modifier for arrow keys too.
  if (modifiers & Qt::KeypadModifier) {
    if (const uint16_t code = KeypadKeyOf(qtKey))
      return code;
  }
  // Qt's codes for letters and digits are their ASCII values, capitals for letters, and so are the
  // virtual codes.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return uint16_t(qtKey);
  // F1 to F24 are consecutive on both sides: F3 becomes 0x72.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return uint16_t(0x70 + (qtKey - Qt::Key_F1));
  return Lookup(qtKey);
}

TQtKey QtKeyOf(uint16_t virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return {int(virtualKey), Qt::NoModifier};
  // 0x87 is 0x70 + 23, the code of F24.
  if (virtualKey >= 0x70 && virtualKey <= 0x87)
    return {Qt::Key_F1 + (virtualKey - 0x70), Qt::NoModifier};
  if (virtualKey >= 0x60 && virtualKey <= 0x69)
    return {Qt::Key_0 + (virtualKey - 0x60), Qt::KeypadModifier};
  // Asks KeypadKeyOf itself, so the operator codes are written down once. 0x6B, for example, comes
  // back as Key_Plus with the keypad modifier.
  for (int key : {int(Qt::Key_Asterisk), int(Qt::Key_Plus), int(Qt::Key_Minus), int(Qt::Key_Period),
                  int(Qt::Key_Slash)})
    if (virtualKey != 0x0D && KeypadKeyOf(key) == virtualKey)
      return {key, Qt::KeypadModifier};
  // The first unshifted entry wins, so the order of KeyTable matters: 0x0D gives Return rather
  // than Enter, and 0x12 Alt rather than AltGr. For 0xBB the entry for Plus is passed over as
  // shifted and Equal is returned.
  for (const auto& [qtKey, code] : KeyTable)
    if (code == virtualKey && !IsShifted(qtKey))
      return {qtKey, Qt::NoModifier};
  return {};
}

// buttons are those held after the event, as Qt reports them: a press includes its own button, a
// release no longer does.
TShiftState ToolShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = WithModifiers({}, modifiers);
  if (buttons & Qt::LeftButton)
    shift.Include(TShiftStateFlag::Left);
  if (buttons & Qt::RightButton)
    shift.Include(TShiftStateFlag::Right);
  if (buttons & Qt::MiddleButton)
    shift.Include(TShiftStateFlag::Middle);
  return shift;
}

TMouseButton ToolMouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return TMouseButton::Right;
    case Qt::MiddleButton:
      return TMouseButton::Middle;
    // Also reached for Qt::NoButton.
    default:
      return TMouseButton::Left;
  }
}

// The character is the first UTF-16 unit of the event's text, or 0 for keys that type nothing,
// such as the arrows. The shift state holds modifiers only, no mouse buttons.
TToolKeyboardEventData ToolKeyboardEventDataOf(const QKeyEvent& event) {
  const QString text = event.text();
  return TToolKeyboardEventData::Create(VirtualKeyOf(event.key(), event.modifiers()),
                                        text.isEmpty() ? char16_t(0) : char16_t(text.at(0).unicode()),
                                        WithModifiers({}, event.modifiers()));
}

TToolMouseEventData ToolMouseEventDataOf(TZTKCustomImage& viewer, const QMouseEvent& event) {
  TShiftState shift = ToolShiftStateOf(event.modifiers(), event.buttons());
  // Qt sends a double click in place of the second press, so it is passed on as a press with an
  // added flag.
  if (event.type() == QEvent::MouseButtonDblClick)
    shift.Include(TShiftStateFlag::Double);
  const QPointingDevice* device = event.pointingDevice();
  // Touch depends on the kind of device and Pen on the kind of pointer, so the two tests are
  // independent and both flags can be set.
  if (device && device->type() == QInputDevice::DeviceType::TouchScreen)
    shift.Include(TShiftStateFlag::Touch);
  if (device && device->pointerType() == QPointingDevice::PointerType::Pen)
    shift.Include(TShiftStateFlag::Pen);
  return PointerData(viewer, TToolMouseEventSource::Mouse, event.type() == QEvent::MouseMove, event.button(), shift,
                     event.position());
}

// Pen is set without asking the device, and there is no Double here, as Qt has no double click
// event for tablets.
TToolMouseEventData ToolMouseEventDataOf(TZTKCustomImage& viewer, const QTabletEvent& event) {
  TShiftState shift = ToolShiftStateOf(event.modifiers(), event.buttons());
  shift.Include(TShiftStateFlag::Pen);
  return PointerData(viewer, TToolMouseEventSource::Tablet, event.type() == QEvent::TabletMove, event.button(), shift,
                     event.position());
}

