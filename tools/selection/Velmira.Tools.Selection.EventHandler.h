#pragma once
// Routes the selection tool's pointer and key events to the sub-handler that owns the press or
// key sequence: every press drags a new shape.

#include "tools/selection/Velmira.Tools.Selection.EventHandler.Create.h"

#include <memory>

enum class TSelectionToolEventHandlerMode : uint8_t { None, Create };

class TSelectionToolEventHandler {
public:
  explicit TSelectionToolEventHandler(TSelectionToolBase& selectionTool)
      : FCreate(std::make_unique<TSelectionToolEventHandlerCreate>(selectionTool)) {}

  bool CanHandleMouse(int32_t, const TToolMouseEventData&) const { return true; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
    FCreate->MouseCursor(documentID, data, cursor);
  }

  TSelectionToolEventHandlerMode ActiveMouseMode() const { return FActiveMouseMode; }
  TSelectionToolEventHandlerCreate& Create() { return *FCreate; }

private:
  std::unique_ptr<TSelectionToolEventHandlerCreate> FCreate;
  TSelectionToolEventHandlerMode FActiveMouseMode = TSelectionToolEventHandlerMode::None;
};
