/*
 * Picks a sub-handler when a press arrives and keeps to it until the release. Pointer and keyboard
 * each have their own active mode, so a key can be held during a drag. The choice is not repeated
 * in between, because the create handler refuses new presses during its own drag and would
 * otherwise lose its moves and release.
 */
#include "tools/crop/Velmira.Tools.Crop.EventHandler.h"

using CropMode = TCropToolEventHandlerMode;

CropMode TCropToolEventHandler::MouseMode(int32_t documentID, const TToolMouseEventData& data) const {
  // The two exclude each other: create needs no pending crop, edit needs one.
  if (FCreate->CanHandleMouse(documentID, data))
    return CropMode::Create;
  return FEdit->CanHandleMouse(documentID, data) ? CropMode::Edit : CropMode::None;
}

TCropToolEventHandlerBase* TCropToolEventHandler::Handler(CropMode mode) const {
  switch (mode) {
    case CropMode::Create:
      return FCreate.get();
    case CropMode::Edit:
      return FEdit.get();
    case CropMode::None:
      break;
  }
  return nullptr;
}

// Both handlers hear of the start and the stop, whichever of them led to it.
void TCropToolEventHandler::EditingStarted(int32_t documentID) {
  FCreate->EditingStarted(documentID);
  FEdit->EditingStarted(documentID);
}

void TCropToolEventHandler::EditingStopped(int32_t documentID, bool apply) {
  FCreate->EditingStopped(documentID, apply);
  FEdit->EditingStopped(documentID, apply);
}

void TCropToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FActiveMouseMode = MouseMode(documentID, data);
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseDown(documentID, data);
}

void TCropToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  // With no press accepted the mode is None, Handler gives null and the move is dropped.
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void TCropToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseUp(documentID, data);
  FActiveMouseMode = CropMode::None;
}

void TCropToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // During a drag its handler alone chooses the cursor, wherever the pointer is.
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  cursor = TCustomCursor::No;
  if (!CanHandleMouse(documentID, data))
    return;
  FCreate->MouseCursor(documentID, data, cursor);
  // Create answers No while a crop is pending, which leaves the choice to the edit handler.
  if (cursor == TCustomCursor::No)
    FEdit->MouseCursor(documentID, data, cursor);
}

void TCropToolEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // Only edit is asked, as create takes no keys. Repeated presses keep the mode without a new
  // check.
  if (FActiveKeyboardMode == CropMode::None && FEdit->CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = CropMode::Edit;
  if (TCropToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

void TCropToolEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  TCropToolEventHandlerBase* handler = Handler(FActiveKeyboardMode);
  // Cleared before the call, because the release of Enter or Escape may end the pending crop from
  // inside the handler.
  FActiveKeyboardMode = CropMode::None;
  if (handler)
    handler->KeyboardUp(documentID, data);
}
