#pragma once
// The move tool's selected-pixel gestures: a press on a selected pixel while a pixel layer is
// active lifts the selected pixels of that layer, clearing their area with the background
// colour at the press, and drags them like a layer (Shift locks the axis, the drag snaps); the
// release merges them back. The cursor over the selection is MoveToolCut. Selected pixels are
// not nudged. At a left release the locked or the empty-area notice tells why nothing moved.

#include "tools/move/Velmira.Tools.Move.EventHandler.Base.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.Constraints.h"
#include "tools/move/Velmira.Tools.Move.Selection.h"

class TMoveToolEventHandlerSelection : public TMoveToolEventHandlerBase {
public:
  explicit TMoveToolEventHandlerSelection(TMoveToolBase& moveTool, TMoveToolMoveLayerRepainter::TNow now = {});

  // A press on a selected pixel with a pixel layer active, while no gesture is under way.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  TMoveToolEventHandlerUpdateInfo MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // MoveToolCut where a press would lift pixels; otherwise the cursor is left as it is.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  TMoveToolEventHandlerUpdateInfo KeyboardUp(int32_t, const TToolKeyboardEventData&) override { return {}; }

  TMoveToolMoveSelection& Mover() { return FMover; }

private:
  bool CanMoveHere(int32_t documentID, const TToolMouseEventData& data) const;

  TMoveToolMoveSelection FMover;
  TMoveToolEventHandlerConstraints FConstraints;
};
