#pragma once
// The freehand lasso: from press to release the pointer's document positions are collected and
// the outline follows them on the canvas, each new point adding one edge to what is drawn; the
// release hands the outline to the work.

#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.ShapeBase.h"

class TLassoToolEventHandlerLasso : public TLassoToolEventHandlerShapeBase {
public:
  using TLassoToolEventHandlerShapeBase::TLassoToolEventHandlerShapeBase;

  // While no outline is drawn and the shape is Lasso.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  // The press's point starts the outline.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // No for the polygon; else the freehand shape of the mode the modifiers would choose, or the
  // pixel cursor when the tools' own cursors are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  void KeyboardUp(int32_t, const TToolKeyboardEventData&) override {}

  bool IsDrawing() const { return FDrawing; }

private:
  // Appends p when it is new, and its edge to the overlay.
  void Extend(TPoint p);

  bool FDrawing = false;
};
