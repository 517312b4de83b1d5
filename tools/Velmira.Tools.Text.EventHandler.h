#pragma once
// The text tool's dispatcher of canvas events: the select-and-create handler takes the mouse
// while no edit is open, the edit handler mouse and keys while one is. A press or key stays
// with the handler that took it until its release.

#include "tools/Velmira.Tools.Text.EventHandler.Edit.h"
#include "tools/Velmira.Tools.Text.EventHandler.SelectCreate.h"

enum class TTextToolEventHandlerMode : uint8_t { None, SelectCreate, Edit };

class TTextToolEventHandler : public TTextToolEventHandlerBase {
public:
  explicit TTextToolEventHandler(TTextToolBase& tool);

  void EditingStarted(int32_t documentID) override;
  void EditingStopped(int32_t documentID, bool apply) override;
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  TTextToolEventHandlerSelectCreate& SelectCreate() { return FSelectCreate; }
  TTextToolEventHandlerEdit& Edit() { return FEdit; }

private:
  TTextToolEventHandlerBase* Handler(TTextToolEventHandlerMode mode);
  TTextToolEventHandlerMode MouseMode(int32_t documentID, const TToolMouseEventData& data);

  TTextToolEventHandlerSelectCreate FSelectCreate;
  TTextToolEventHandlerEdit FEdit;
  TTextToolEventHandlerMode FActiveMouseMode = TTextToolEventHandlerMode::None;
  TTextToolEventHandlerMode FActiveKeyboardMode = TTextToolEventHandlerMode::None;
};
