/*
 * Chooses a sub-handler at the press, or at the first key that one takes, and sends the rest of
 * the sequence to it until the release sets the mode back to None. Pointer and keys have separate
 * modes, so the end of one sequence leaves the other's choice alone. With no press active, moves
 * are dropped and only the cursor is still worked out.
 */
#include "tools/selection/Velmira.Tools.Selection.EventHandler.h"

using Mode = TSelectionToolEventHandlerMode;

Mode TSelectionToolsEventHandler::ChooseMouse(int32_t documentID, const TToolMouseEventData& data) const {
  // Move is asked first, as Create is the fallback for any press and isn't asked whether it takes
  // it.
  return FMove->CanHandleMouse(documentID, data) ? Mode::Move : Mode::Create;
}

Mode TSelectionToolsEventHandler::ChooseKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const {
  return FMove->CanHandleKeyboard(documentID, data) ? Mode::Move : Mode::None;
}

TSelectionToolEventHandlerBase* TSelectionToolsEventHandler::Handler(Mode mode) const {
  switch (mode) {
    case Mode::Create:
      return FCreate.get();
    case Mode::Move:
      return FMove.get();
    case Mode::None:
      break;
  }
  return nullptr;
}

void TSelectionToolsEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FActiveMouseMode = ChooseMouse(documentID, data);
  // Needs no null check, since ChooseMouse returns only Move or Create.
  Handler(FActiveMouseMode)->MouseDown(documentID, data);
}

void TSelectionToolsEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (TSelectionToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void TSelectionToolsEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (TSelectionToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseUp(documentID, data);
  FActiveMouseMode = Mode::None;
}

void TSelectionToolsEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // While a press is active its owner alone decides the cursor, and even the answer No stands.
  if (TSelectionToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  // No serves as the mark for "Move doesn't want this point", after which Create gives the cursor.
  cursor = TCustomCursor::No;
  FMove->MouseCursor(documentID, data, cursor);
  if (cursor == TCustomCursor::No)
    FCreate->MouseCursor(documentID, data, cursor);
}

void TSelectionToolsEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // Later keys of a sequence stay with the handler chosen first, without asking CanHandleKeyboard
  // again.
  if (FActiveKeyboardMode == Mode::None)
    FActiveKeyboardMode = ChooseKeyboard(documentID, data);
  if (TSelectionToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

void TSelectionToolsEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (TSelectionToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardUp(documentID, data);
  FActiveKeyboardMode = Mode::None;
}
