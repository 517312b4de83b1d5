/*
 * Routes each canvas event to one of two handlers it owns, the one that creates or selects a layer
 * or the one that edits it. A press picks the handler and stores it in FActiveMouseMode or
 * FActiveKeyboardMode; moves, repeats and the release follow that stored choice even if the tool's
 * editing state changes meanwhile. Start and stop notices go to both handlers.
 */
#include "tools/Velmira.Tools.Text.EventHandler.h"

TTextToolEventHandler::TTextToolEventHandler(TTextToolBase& tool)
    : TTextToolEventHandlerBase(tool), FSelectCreate(tool), FEdit(tool) {}

// Returns a pointer to a member, which the caller must not delete, or null for None; callers test
// for null and drop the event.
TTextToolEventHandlerBase* TTextToolEventHandler::Handler(TTextToolEventHandlerMode mode) {
  switch (mode) {
    case TTextToolEventHandlerMode::SelectCreate:
      return &FSelectCreate;
    case TTextToolEventHandlerMode::Edit:
      return &FEdit;
    case TTextToolEventHandlerMode::None:
      break;
  }
  return nullptr;
}

// One handler answers with the tool's IsEditing and the other with its opposite, so the order of
// the two questions does not affect the result.
TTextToolEventHandlerMode TTextToolEventHandler::MouseMode(int32_t documentID, const TToolMouseEventData& data) {
  if (FSelectCreate.CanHandleMouse(documentID, data))
    return TTextToolEventHandlerMode::SelectCreate;
  if (FEdit.CanHandleMouse(documentID, data))
    return TTextToolEventHandlerMode::Edit;
  return TTextToolEventHandlerMode::None;
}

void TTextToolEventHandler::EditingStarted(int32_t documentID) {
  FSelectCreate.EditingStarted(documentID);
  FEdit.EditingStarted(documentID);
}

void TTextToolEventHandler::EditingStopped(int32_t documentID, bool apply) {
  FSelectCreate.EditingStopped(documentID, apply);
  FEdit.EditingStopped(documentID, apply);
}

bool TTextToolEventHandler::CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) {
  return MouseMode(documentID, data) != TTextToolEventHandlerMode::None;
}

bool TTextToolEventHandler::CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) {
  return FEdit.CanHandleKeyboard(documentID, data);
}

void TTextToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FActiveMouseMode = MouseMode(documentID, data);
  if (TTextToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseDown(documentID, data);
}

void TTextToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (TTextToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void TTextToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  TTextToolEventHandlerBase* handler = Handler(FActiveMouseMode);
  // Cleared before the call because the release may open or close an edit. The next press then
  // chooses afresh: after a release that opened an edit, it goes to the edit handler.
  FActiveMouseMode = TTextToolEventHandlerMode::None;
  if (handler)
    handler->MouseUp(documentID, data);
}

void TTextToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // While a button is held, the handler that took the press alone decides the cursor.
  if (TTextToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  cursor = TCustomCursor::No;
  if (!CanHandleMouse(documentID, data))
    return;
  FSelectCreate.MouseCursor(documentID, data, cursor);
  // No serves as the mark that the first handler declined, which it does during an edit; the edit
  // handler is then asked.
  if (cursor == TCustomCursor::No)
    FEdit.MouseCursor(documentID, data, cursor);
}

void TTextToolEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // Chosen on the first key down and kept for further ones until a key up, so they reach the edit
  // handler without asking again.
  if (FActiveKeyboardMode == TTextToolEventHandlerMode::None && CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = TTextToolEventHandlerMode::Edit;
  if (TTextToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

void TTextToolEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  TTextToolEventHandlerBase* handler = Handler(FActiveKeyboardMode);
  // Cleared before forwarding, since releasing Escape cancels the edit from inside this call.
  FActiveKeyboardMode = TTextToolEventHandlerMode::None;
  if (handler)
    handler->KeyboardUp(documentID, data);
}
