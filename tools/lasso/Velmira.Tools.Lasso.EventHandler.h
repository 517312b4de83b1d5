#pragma once
// Routes the lasso tool's pointer and key events to the sub-handler that owns the gesture: a
// press inside the selection in Normal mode moves its outline (the selection tool's move), any
// other press draws a polygon or a freehand outline by the shape setting; the nudge keys move
// the outline. A chosen sub-handler keeps the gesture until the tool is reset, so the later
// clicks of a polygon reach it without a new choice.

#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.Lasso.h"
#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.Polygon.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Move.h"

#include <cstdint>
#include <memory>

enum class TLassoToolEventHandlerMode : uint8_t { None, Lasso, Polygon, Move };

using TLassoToolEventHandlerMove = TSelectionToolEventHandlerMove;

class TLassoToolEventHandler {
public:
  explicit TLassoToolEventHandler(TLassoToolBase& lassoTool);
  ~TLassoToolEventHandler();
  TLassoToolEventHandler(const TLassoToolEventHandler&) = delete;
  TLassoToolEventHandler& operator=(const TLassoToolEventHandler&) = delete;

  bool CanHandleMouse(int32_t, const TToolMouseEventData&) const { return true; }
  // Whether the move takes the key.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const;
  // Whether the sub-handler of mode takes the key: keys during a press go to the press's own.
  bool CanHandleKeyboard(TLassoToolEventHandlerMode mode, int32_t documentID, const TToolKeyboardEventData& data) const;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  // A move ends here; the lassos end their gesture themselves.
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor);
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data);
  void KeyboardDown(TLassoToolEventHandlerMode mode, int32_t documentID, const TToolKeyboardEventData& data);
  // A key move ends here.
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data);
  void KeyboardUp(TLassoToolEventHandlerMode mode, int32_t documentID, const TToolKeyboardEventData& data);
  // Both active modes back to None.
  void ResetModes();

  TLassoToolEventHandlerMode ActiveMouseMode() const { return FActiveMouseMode; }
  TLassoToolEventHandlerMode ActiveKeyboardMode() const { return FActiveKeyboardMode; }
  TLassoToolEventHandlerLasso& Lasso() { return *FLasso; }
  TLassoToolEventHandlerPolygon& Polygon() { return *FPolygon; }
  TLassoToolEventHandlerMove& Move() { return *FMove; }

private:
  TLassoToolEventHandlerMode ChooseMouse(int32_t documentID, const TToolMouseEventData& data) const;
  // Null for None.
  TLassoToolEventHandlerBase* Handler(TLassoToolEventHandlerMode mode) const;

  TLassoToolBase& FTool;
  std::unique_ptr<TLassoToolEventHandlerLasso> FLasso;
  std::unique_ptr<TLassoToolEventHandlerPolygon> FPolygon;
  std::unique_ptr<TLassoToolEventHandlerMove> FMove;
  TLassoToolEventHandlerMode FActiveMouseMode = TLassoToolEventHandlerMode::None;
  TLassoToolEventHandlerMode FActiveKeyboardMode = TLassoToolEventHandlerMode::None;
};
