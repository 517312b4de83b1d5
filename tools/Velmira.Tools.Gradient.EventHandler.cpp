/*
 * The press picks one sub-handler, and this choice holds for the moves, the cursor and the release
 * that follow, even if the handlers would answer differently by then. Keys have a choice of their
 * own, which only the edit handler can win. Notices about the edit go to both handlers, creation
 * first.
 */
#include "tools/Velmira.Tools.Gradient.EventHandler.h"

using GradientMode = TGradientToolEventHandlerMode;

GradientMode TGradientToolEventHandler::MouseMode(int32_t documentID, const TToolMouseEventData& data) const {
  // The two cannot both accept: creation needs the tool not to be editing, the edit handler needs
  // it to be.
  if (FCreate->CanHandleMouse(documentID, data))
    return GradientMode::Create;
  return FEdit->CanHandleMouse(documentID, data) ? GradientMode::Edit : GradientMode::None;
}

TGradientToolEventHandlerBase* TGradientToolEventHandler::Handler(GradientMode mode) const {
  switch (mode) {
    case GradientMode::Create:
      return FCreate.get();
    case GradientMode::Edit:
      return FEdit.get();
    case GradientMode::None:
      break;
  }
  // Null for None lets callers drop an event that belongs to no handler.
  return nullptr;
}

void TGradientToolEventHandler::EditingStarted(int32_t documentID) {
  FCreate->EditingStarted(documentID);
  FEdit->EditingStarted(documentID);
}

void TGradientToolEventHandler::EditingUpdated(int32_t documentID) {
  FCreate->EditingUpdated(documentID);
  FEdit->EditingUpdated(documentID);
}

void TGradientToolEventHandler::EditingStopped(int32_t documentID, bool apply) {
  FCreate->EditingStopped(documentID, apply);
  FEdit->EditingStopped(documentID, apply);
}

void TGradientToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FActiveMouseMode = MouseMode(documentID, data);
  if (TGradientToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseDown(documentID, data);
}

void TGradientToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  // CanHandleMouse is not asked again, as the creating handler refuses while its own drag runs.
  if (TGradientToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void TGradientToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (TGradientToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseUp(documentID, data);
  // Cleared after the handler has run. A release that starts an edit therefore still belongs to
  // creation, and the next press is routed afresh.
  FActiveMouseMode = GradientMode::None;
}

void TGradientToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // While a button is held, the handler that took the press sets the cursor alone.
  if (TGradientToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  cursor = TCustomCursor::No;
  if (!CanHandleMouse(documentID, data))
    return;
  FCreate->MouseCursor(documentID, data, cursor);
  // Creation answers No during an edit, which passes the question on to the edit handler.
  if (cursor == TCustomCursor::No)
    FEdit->MouseCursor(documentID, data, cursor);
}

void TGradientToolEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // A key that comes while another is held goes to the same handler without a new check, which
  // lets it replace the first key's choice.
  if (FActiveKeyboardMode == GradientMode::None && FEdit->CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = GradientMode::Edit;
  if (TGradientToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

void TGradientToolEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  TGradientToolEventHandlerBase* handler = Handler(FActiveKeyboardMode);
  // The handler is fetched before the mode is cleared, and the mode is cleared before the handler
  // may end the edit.
  FActiveKeyboardMode = GradientMode::None;
  if (handler)
    handler->KeyboardUp(documentID, data);
}
