#include "tools/crop/Velmira.Tools.Crop.EventHandler.h"

using Mode = TCropToolEventHandlerMode;

Mode TCropToolEventHandler::MouseMode(int32_t documentID, const TToolMouseEventData& data) const {
  if (FCreate->CanHandleMouse(documentID, data))
    return Mode::Create;
  return FEdit->CanHandleMouse(documentID, data) ? Mode::Edit : Mode::None;
}

TCropToolEventHandlerBase* TCropToolEventHandler::Handler(Mode mode) const {
  switch (mode) {
    case Mode::Create:
      return FCreate.get();
    case Mode::Edit:
      return FEdit.get();
    case Mode::None:
      break;
  }
  return nullptr;
}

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
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void TCropToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseUp(documentID, data);
  FActiveMouseMode = Mode::None;
}

void TCropToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (TCropToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  cursor = TCustomCursor::No;
  if (!CanHandleMouse(documentID, data))
    return;
  FCreate->MouseCursor(documentID, data, cursor);
  if (cursor == TCustomCursor::No)
    FEdit->MouseCursor(documentID, data, cursor);
}

void TCropToolEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FActiveKeyboardMode == Mode::None && FEdit->CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = Mode::Edit;
  if (TCropToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

void TCropToolEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  TCropToolEventHandlerBase* handler = Handler(FActiveKeyboardMode);
  FActiveKeyboardMode = Mode::None;
  if (handler)
    handler->KeyboardUp(documentID, data);
}
