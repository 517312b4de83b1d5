#pragma once
// Routes the crop tool's pointer and key events to the sub-handler that owns the press or key
// sequence: without a pending crop a press drags its rectangle, with one a press edits it and
// the keys nudge, apply or cancel it.

#include "tools/crop/Velmira.Tools.Crop.EventHandler.Create.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Edit.h"

#include <memory>

enum class TCropToolEventHandlerMode : uint8_t { None, Create, Edit };

class TCropToolEventHandler {
public:
  explicit TCropToolEventHandler(TCropToolBase& cropTool)
      : FCreate(std::make_unique<TCropToolEventHandlerCreate>(cropTool)),
        FEdit(std::make_unique<TCropToolEventHandlerEdit>(cropTool)) {}

  // Each sub-handler in mode order.
  void EditingStarted(int32_t documentID);
  void EditingStopped(int32_t documentID, bool apply);
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) const {
    return MouseMode(documentID, data) != TCropToolEventHandlerMode::None;
  }
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const {
    return FEdit->CanHandleKeyboard(documentID, data);
  }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor);
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data);
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data);

  TCropToolEventHandlerMode ActiveMouseMode() const { return FActiveMouseMode; }
  TCropToolEventHandlerMode ActiveKeyboardMode() const { return FActiveKeyboardMode; }
  TCropToolEventHandlerCreate& Create() { return *FCreate; }
  TCropToolEventHandlerEdit& Edit() { return *FEdit; }

private:
  TCropToolEventHandlerMode MouseMode(int32_t documentID, const TToolMouseEventData& data) const;
  // Null for None.
  TCropToolEventHandlerBase* Handler(TCropToolEventHandlerMode mode) const;

  std::unique_ptr<TCropToolEventHandlerCreate> FCreate;
  std::unique_ptr<TCropToolEventHandlerEdit> FEdit;
  TCropToolEventHandlerMode FActiveMouseMode = TCropToolEventHandlerMode::None;
  TCropToolEventHandlerMode FActiveKeyboardMode = TCropToolEventHandlerMode::None;
};
