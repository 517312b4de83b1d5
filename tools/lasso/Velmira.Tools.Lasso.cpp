/*
 * Turns raw mouse and key events into gestures with two pieces of state: FInput says which device
 * opened the input, and the in-use flag says whether a gesture is running. While one device holds
 * the input, the other cannot start a gesture. The dispatcher picks the sub-handler, and
 * ResetToolInUse ends the gesture and frees both pieces of state. Initialize must run before any
 * event, since the dispatcher is created there.
 */
#include "tools/lasso/Velmira.Tools.Lasso.h"

#include "tools/Velmira.Tools.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsExecutor.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"

using Input = TLassoToolInput;

TLassoTool::~TLassoTool() = default;

void TLassoTool::Initialize() {
  TLassoToolBase::Initialize();
  FLassoEventHandler = std::make_unique<TLassoToolEventHandler>(*this);
}

// The common end of mouse and key gestures. Clearing the flag, the modes and FInput together lets
// the next press or key start with a new choice of sub-handler.
void TLassoTool::ResetToolInUse() {
  FToolInUse = false;
  FLassoEventHandler->ResetModes();
  FInput = Input::None;
}

void TLassoTool::Reset() {
  FSettings = TLassoToolSettings();
  TBaseTool::Reset();
}

void TLassoTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Must stay ahead of the FInput test below: between two polygon clicks FInput is still Mouse,
  // and that test would drop the second click.
  if (documentID != NoDocumentID && GetInUse() && data.Button == TMouseButton::Left && FInput == Input::Mouse) {
    FLassoEventHandler->MouseDown(documentID, data);
    return;
  }
  if (FInput != Input::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID || GetInUse())
    return;
  FInput = Input::Mouse;
  if (data.Button == TMouseButton::Left) {
    // The flag is set before the press is forwarded, so a sub-handler that ends the gesture within
    // the press can clear it without being overwritten.
    FToolInUse = FLassoEventHandler->CanHandleMouse(documentID, data);
    FLassoEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    FToolPopupMenu = true;
  }
}

void TLassoTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == Input::Mouse && documentID != NoDocumentID && GetInUse())
    FLassoEventHandler->MouseMove(documentID, data);
}

void TLassoTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != Input::Mouse)
    return;
  if (documentID != NoDocumentID && GetInUse() && data.Button == TMouseButton::Left)
    FLassoEventHandler->MouseUp(documentID, data);
  // After a polygon click the gesture still runs, so FInput stays Mouse and the next click is
  // recognised. A right press never set the flag, so its release passes on to the popup.
  if (GetInUse())
    return;
  FInput = Input::None;
  ShowPopupMenu(data);
}

void TLassoTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FLassoEventHandler->MouseCursor(documentID, data, cursor);
}

void TLassoTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID)
    return;
  if (FInput == Input::None && !GetInUse()) {
    FToolInUse = FLassoEventHandler->CanHandleKeyboard(documentID, data);
    // A key the move does not take leaves FInput at None, so a mouse press can still start a
    // gesture.
    if (!FToolInUse)
      return;
    FInput = Input::Keyboard;
    FLassoEventHandler->KeyboardDown(documentID, data);
  } else if (FInput == Input::Mouse && GetInUse()) {
    const TLassoToolEventHandlerMode mode = FLassoEventHandler->ActiveMouseMode();
    // Remembered for KeyboardUp, which forwards a release only if the last key press of this mouse
    // gesture was taken.
    FMouseInputHandleKeyboard = FLassoEventHandler->CanHandleKeyboard(mode, documentID, data);
    if (FMouseInputHandleKeyboard)
      FLassoEventHandler->KeyboardDown(mode, documentID, data);
  } else if (FInput == Input::Keyboard && GetInUse()) {
    FLassoEventHandler->KeyboardDown(documentID, data);
  }
}

void TLassoTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput == Input::Mouse) {
    if (documentID != NoDocumentID && GetInUse() && FMouseInputHandleKeyboard)
      FLassoEventHandler->KeyboardUp(FLassoEventHandler->ActiveMouseMode(), documentID, data);
    FMouseInputHandleKeyboard = false;
  } else if (FInput == Input::Keyboard && documentID != NoDocumentID && GetInUse()) {
    FLassoEventHandler->KeyboardUp(documentID, data);
  }
}

void RegisterLassoToolTypes() {
  RegisterTool<TLassoTool, ILassoTool>(QStringLiteral("TLassoTool"));
  RegisterLassoToolCreateEventsItem();
  RegisterLassoToolCreateEventsExecutorTypes();
}
