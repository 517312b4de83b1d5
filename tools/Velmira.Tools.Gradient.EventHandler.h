#pragma once
// Routes the gradient tool's pointer and key events to the sub-handler that owns the press or
// key sequence: while nothing is edited a press drags a new line, during an edit a press drags
// a handle and Enter or Escape ends the edit.

#include "tools/Velmira.Tools.Gradient.EventHandler.Create.h"
#include "tools/Velmira.Tools.Gradient.EventHandler.Edit.h"

#include <memory>

enum class TGradientToolEventHandlerMode : uint8_t { None, Create, Edit };

class TGradientToolEventHandler {
public:
  explicit TGradientToolEventHandler(TGradientToolBase& gradientTool)
      : FCreate(std::make_unique<TGradientToolEventHandlerCreate>(gradientTool)),
        FEdit(std::make_unique<TGradientToolEventHandlerEdit>(gradientTool)) {}

  // Each sub-handler in mode order.
  void EditingStarted(int32_t documentID);
  void EditingUpdated(int32_t documentID);
  void EditingStopped(int32_t documentID, bool apply);
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) const {
    return MouseMode(documentID, data) != TGradientToolEventHandlerMode::None;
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

  TGradientToolEventHandlerMode ActiveMouseMode() const { return FActiveMouseMode; }
  TGradientToolEventHandlerMode ActiveKeyboardMode() const { return FActiveKeyboardMode; }
  TGradientToolEventHandlerCreate& Create() { return *FCreate; }
  TGradientToolEventHandlerEdit& Edit() { return *FEdit; }

private:
  TGradientToolEventHandlerMode MouseMode(int32_t documentID, const TToolMouseEventData& data) const;
  // Null for None.
  TGradientToolEventHandlerBase* Handler(TGradientToolEventHandlerMode mode) const;

  std::unique_ptr<TGradientToolEventHandlerCreate> FCreate;
  std::unique_ptr<TGradientToolEventHandlerEdit> FEdit;
  TGradientToolEventHandlerMode FActiveMouseMode = TGradientToolEventHandlerMode::None;
  TGradientToolEventHandlerMode FActiveKeyboardMode = TGradientToolEventHandlerMode::None;
};
