#pragma once
// Qt's input and cursors as the tools see them: mouse, tablet and key events become the tool
// event records and Qt's key codes the program's 16-bit virtual key codes (one fixed table
// whose numbers are stored with keyboard shortcuts).

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <Qt>

#include <cstdint>

class QKeyEvent;
class QMouseEvent;
class QTabletEvent;
class TZTKCustomImage;

// The virtual key code of a Qt key; 0 for a key without one. Keys of the keypad (the keypad
// modifier set) have codes of their own.
uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The Qt key of a virtual key code, the reverse of VirtualKeyOf: the unshifted key where
// several share the code, the keypad modifier for the keypad's codes; 0 for a code without one.
struct TQtKey {
  int Key = 0;
  Qt::KeyboardModifiers Modifiers;
};
TQtKey QtKeyOf(uint16_t virtualKey);

TShiftState ToolShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// Left, right and middle; any other button counts as the left one.
TMouseButton ToolMouseButtonOf(Qt::MouseButton button);

TToolKeyboardEventData ToolKeyboardEventDataOf(const QKeyEvent& event);
// A press, move or release on viewer; moves carry the left button. A double click adds
// Double, a touch screen Touch, a pointer that is a pen Pen.
TToolMouseEventData ToolMouseEventDataOf(TZTKCustomImage& viewer, const QMouseEvent& event);
// The same for a pen on a tablet: source Tablet, with Pen.
TToolMouseEventData ToolMouseEventDataOf(TZTKCustomImage& viewer, const QTabletEvent& event);

