#pragma once
// Routes a selection tool's pointer and key events to the sub-handler that owns the press or
// key sequence: a press inside the selection in Normal mode moves its outline, any other press
// goes to the tool's Create handler; the nudge keys move the outline.

#include "tools/selection/Velmira.Tools.Selection.EventHandler.Create.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Move.h"

#include <memory>

enum class TSelectionToolEventHandlerMode : uint8_t { None, Create, Move };

class TSelectionToolsEventHandler {
public:
  TSelectionToolsEventHandler(TSelectionToolsBase& tool, std::unique_ptr<TSelectionToolEventHandlerBase> create)
      : FCreate(std::move(create)), FMove(std::make_unique<TSelectionToolEventHandlerMove>(tool)) {}
  virtual ~TSelectionToolsEventHandler() = default;

  bool CanHandleMouse(int32_t, const TToolMouseEventData&) const { return true; }
  // Whether a handler takes the key.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const {
    return ChooseKeyboard(documentID, data) != TSelectionToolEventHandlerMode::None;
  }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor);
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data);
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data);

  TSelectionToolEventHandlerMode ActiveMouseMode() const { return FActiveMouseMode; }
  TSelectionToolEventHandlerMode ActiveKeyboardMode() const { return FActiveKeyboardMode; }
  TSelectionToolEventHandlerMove& Move() { return *FMove; }

protected:
  TSelectionToolEventHandlerBase& CreateHandler() { return *FCreate; }

private:
  TSelectionToolEventHandlerMode ChooseMouse(int32_t documentID, const TToolMouseEventData& data) const;
  TSelectionToolEventHandlerMode ChooseKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const;
  // Null for None.
  TSelectionToolEventHandlerBase* Handler(TSelectionToolEventHandlerMode mode) const;

  std::unique_ptr<TSelectionToolEventHandlerBase> FCreate;
  std::unique_ptr<TSelectionToolEventHandlerMove> FMove;
  TSelectionToolEventHandlerMode FActiveMouseMode = TSelectionToolEventHandlerMode::None;
  TSelectionToolEventHandlerMode FActiveKeyboardMode = TSelectionToolEventHandlerMode::None;
};

// The selection tool's: other presses drag a new rectangle or ellipse.
class TSelectionToolEventHandler : public TSelectionToolsEventHandler {
public:
  explicit TSelectionToolEventHandler(TSelectionToolBase& selectionTool)
      : TSelectionToolsEventHandler(selectionTool, std::make_unique<TSelectionToolEventHandlerCreate>(selectionTool)) {}

  TSelectionToolEventHandlerCreate& Create() { return static_cast<TSelectionToolEventHandlerCreate&>(CreateHandler()); }
};
