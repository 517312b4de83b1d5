/*
 * Keeps one sub-handler in charge of a mouse press from MouseDown to MouseUp, and of a key
 * sequence from KeyboardDown to KeyboardUp. MouseDown stores its choice in FActiveMouseMode, and
 * the events that follow look that mode up through Handler instead of asking again. The keyboard
 * has its own mode, so ending one sequence leaves the other alone. The Editing calls reach both
 * sub-handlers, whichever is active.
 */
#include "tools/Velmira.Tools.HandleEdit.EventHandler.h"

using HandleEditMode = THandleEditMode;

// Create is asked first, so it wins a press that both sub-handlers would take.
HandleEditMode THandleEditEventHandler::MouseMode(int32_t documentID, const TToolMouseEventData& data) const {
  if (FCreate->CanHandleMouse(documentID, data))
    return HandleEditMode::Create;
  return FEdit->CanHandleMouse(documentID, data) ? HandleEditMode::Edit : HandleEditMode::None;
}

THandleEditSubHandler* THandleEditEventHandler::Handler(HandleEditMode mode) const {
  switch (mode) {
    case HandleEditMode::Create:
      return FCreate.get();
    case HandleEditMode::Edit:
      return FEdit.get();
    case HandleEditMode::None:
      break;
  }
  return nullptr;
}

void THandleEditEventHandler::EditingStarted(int32_t documentID) {
  FCreate->EditingStarted(documentID);
  FEdit->EditingStarted(documentID);
}

void THandleEditEventHandler::EditingUpdated(int32_t documentID) {
  FCreate->EditingUpdated(documentID);
  FEdit->EditingUpdated(documentID);
}

void THandleEditEventHandler::EditingStopped(int32_t documentID, bool apply) {
  FCreate->EditingStopped(documentID, apply);
  FEdit->EditingStopped(documentID, apply);
}

void THandleEditEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Chosen afresh at each press; when neither takes it the mode is None and the moves that follow
  // are dropped.
  FActiveMouseMode = MouseMode(documentID, data);
  if (THandleEditSubHandler* handler = Handler(FActiveMouseMode))
    handler->MouseDown(documentID, data);
}

void THandleEditEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (THandleEditSubHandler* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void THandleEditEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (THandleEditSubHandler* handler = Handler(FActiveMouseMode))
    handler->MouseUp(documentID, data);
  // Cleared after the call, so ActiveMouseMode still names the sub-handler while its MouseUp runs.
  FActiveMouseMode = HandleEditMode::None;
}

void THandleEditEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (THandleEditSubHandler* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  // No doubles as the "nothing set" mark: the edit sub-handler is asked only if the create one
  // left it in place.
  cursor = TCustomCursor::No;
  if (!CanHandleMouse(documentID, data))
    return;
  FCreate->MouseCursor(documentID, data, cursor);
  if (cursor == TCustomCursor::No)
    FEdit->MouseCursor(documentID, data, cursor);
}

void THandleEditEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // A repeated key-down finds Edit already active and goes straight to the sub-handler, without a
  // second CanHandleKeyboard.
  if (FActiveKeyboardMode == HandleEditMode::None && FEdit->CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = HandleEditMode::Edit;
  if (THandleEditSubHandler* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

void THandleEditEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  // Fetched before the mode is cleared, since Handler gives null for None.
  THandleEditSubHandler* handler = Handler(FActiveKeyboardMode);
  FActiveKeyboardMode = HandleEditMode::None;
  if (handler)
    handler->KeyboardUp(documentID, data);
}
