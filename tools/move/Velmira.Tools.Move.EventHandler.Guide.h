#pragma once
// The move tool's guide drags: a press within 2 screen pixels of a shown, unlocked guide drags
// it along its axis (the lowest index wins among guides within reach), with the horizontal or
// vertical cursor over it. Guides are never nudged, snapped or constrained.

#include "tools/move/Velmira.Tools.Move.EventHandler.Base.h"
#include "tools/move/Velmira.Tools.Move.Guide.h"

class TMoveToolEventHandlerGuide : public TMoveToolEventHandlerBase {
public:
  explicit TMoveToolEventHandlerGuide(TMoveToolBase& moveTool)
      : TMoveToolEventHandlerBase(moveTool), FMover(moveTool.Services()) {}

  // A press on a guide while no drag is under way.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  TMoveToolEventHandlerUpdateInfo MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // The guide's axis cursor over a guide; No elsewhere.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  TMoveToolEventHandlerUpdateInfo KeyboardUp(int32_t, const TToolKeyboardEventData&) override { return {}; }

  // The index of the guide a press at the event hits; -1 for none, for locked or hidden guides.
  int32_t GuideAt(int32_t documentID, const TToolMouseEventData& data) const;
  const TMoveToolMoveGuide& Mover() const { return FMover; }

private:
  TMoveToolMoveGuide FMover;
};
