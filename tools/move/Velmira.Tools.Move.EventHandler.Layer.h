#pragma once
// The move tool's layer gestures: a press that no other sub-handler takes drags the active
// layer, or with auto-select (or Ctrl) the topmost layer with a visible pixel under the
// pointer or, for Group, its group; Shift locks the drag to one axis and single layers snap.
// The nudge keys move the active layer one pixel, ten with Shift, never snapping; a key
// sequence up to the first release is one move. A refused press on a locked layer sends the
// locked notice at its release.

#include "tools/move/Velmira.Tools.Move.EventHandler.Base.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.Constraints.h"
#include "tools/move/Velmira.Tools.Move.Layer.h"

#include <memory>

class TPixelLayer;

class TMoveToolEventHandlerLayer : public TMoveToolEventHandlerBase {
public:
  explicit TMoveToolEventHandlerLayer(TMoveToolBase& moveTool, TMoveToolMoveLayerRepainter::TNow now = {});

  // While no gesture is under way.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  // A nudge key with no modifier or Shift alone.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  TMoveToolEventHandlerUpdateInfo MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // Always MoveToolCross.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  TMoveToolEventHandlerUpdateInfo KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  // The layer a press at the event moves; null for none.
  TPixelLayer* LayerToMove(int32_t documentID, const TToolMouseEventData& data) const;
  TMoveToolMoveLayer& Mover() { return FMover; }

private:
  TMoveToolMoveLayer FMover;
  TMoveToolEventHandlerConstraints FConstraints;
  TPoint FKeyboardPos;
};
