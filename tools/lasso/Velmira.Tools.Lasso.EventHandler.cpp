/*
 * Keeps one active mode for the mouse and one for the keyboard, and forwards events to the
 * sub-handler that the mode names. A press or a nudge key picks a mode only while it is None, and
 * ResetModes alone sets the modes back. The tool calls it from ResetToolInUse, which this class
 * calls itself at the end of a move. Handler turns a mode into a pointer, and its null for None is
 * what drops events that belong to no gesture.
 */
#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.h"

using Mode = TLassoToolEventHandlerMode;

TLassoToolEventHandler::TLassoToolEventHandler(TLassoToolBase& lassoTool)
    : FTool(lassoTool), FLasso(std::make_unique<TLassoToolEventHandlerLasso>(lassoTool)),
      FPolygon(std::make_unique<TLassoToolEventHandlerPolygon>(lassoTool)),
      FMove(std::make_unique<TLassoToolEventHandlerMove>(lassoTool)) {}

TLassoToolEventHandler::~TLassoToolEventHandler() = default;

// The move is asked first, so it wins a press that the polygon would take as well. The freehand
// lasso is not asked but is the fallback, so the result is never None and MouseDown can use
// Handler's pointer without a null test.
Mode TLassoToolEventHandler::ChooseMouse(int32_t documentID, const TToolMouseEventData& data) const {
  if (FMove->CanHandleMouse(documentID, data))
    return Mode::Move;
  if (FPolygon->CanHandleMouse(documentID, data))
    return Mode::Polygon;
  return Mode::Lasso;
}

TLassoToolEventHandlerBase* TLassoToolEventHandler::Handler(Mode mode) const {
  switch (mode) {
    case Mode::Lasso:
      return FLasso.get();
    case Mode::Polygon:
      return FPolygon.get();
    case Mode::Move:
      return FMove.get();
    case Mode::None:
      break;
  }
  return nullptr;
}

bool TLassoToolEventHandler::CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const {
  return FMove->CanHandleKeyboard(documentID, data);
}

bool TLassoToolEventHandler::CanHandleKeyboard(Mode mode, int32_t documentID, const TToolKeyboardEventData& data) const {
  TLassoToolEventHandlerBase* handler = Handler(mode);
  return handler && handler->CanHandleKeyboard(documentID, data);
}

void TLassoToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMouseMode == Mode::None)
    FActiveMouseMode = ChooseMouse(documentID, data);
  Handler(FActiveMouseMode)->MouseDown(documentID, data);
}

void TLassoToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (TLassoToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

void TLassoToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  // Copied before the call, because a sub-handler that ends its gesture through the tool sets the
  // field back to None.
  const Mode mode = FActiveMouseMode;
  if (TLassoToolEventHandlerBase* handler = Handler(mode))
    handler->MouseUp(documentID, data);
  if (mode == Mode::Move)
    FTool.ResetToolInUse();
}

void TLassoToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // During a gesture its own sub-handler decides the cursor alone, even if the pointer is now over
  // something another one would claim.
  if (TLassoToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  for (TLassoToolEventHandlerBase* handler : {static_cast<TLassoToolEventHandlerBase*>(FMove.get()),
                                              static_cast<TLassoToolEventHandlerBase*>(FPolygon.get())}) {
    // No serves as the mark for "not mine": it is set before each question, and any other value
    // afterwards ends the search. The order matches ChooseMouse, so the cursor shows what a press
    // would start.
    cursor = TCustomCursor::No;
    handler->MouseCursor(documentID, data, cursor);
    if (cursor != TCustomCursor::No)
      return;
  }
  FLasso->MouseCursor(documentID, data, cursor);
}

void TLassoToolEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FActiveKeyboardMode == Mode::None && FMove->CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = Mode::Move;
  // If the move refused the key, the mode is still None and the overload below does nothing.
  KeyboardDown(FActiveKeyboardMode, documentID, data);
}

void TLassoToolEventHandler::KeyboardDown(Mode mode, int32_t documentID, const TToolKeyboardEventData& data) {
  if (TLassoToolEventHandlerBase* handler = Handler(mode))
    handler->KeyboardDown(documentID, data);
}

void TLassoToolEventHandler::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  const Mode mode = FActiveKeyboardMode;
  KeyboardUp(mode, documentID, data);
  if (mode == Mode::Move)
    FTool.ResetToolInUse();
}

void TLassoToolEventHandler::KeyboardUp(Mode mode, int32_t documentID, const TToolKeyboardEventData& data) {
  if (TLassoToolEventHandlerBase* handler = Handler(mode))
    handler->KeyboardUp(documentID, data);
}

// Changes the routing only. The sub-handlers are not told, and the tool clears its own input and
// in-use flag in ResetToolInUse.
void TLassoToolEventHandler::ResetModes() {
  FActiveMouseMode = Mode::None;
  FActiveKeyboardMode = Mode::None;
}
