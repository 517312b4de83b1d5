#pragma once
// The polygon lasso: the first press starts the polygon at its point and each release adds a
// corner; a rubber band runs from the last corner to the pointer. A release within 10 document
// pixels of the first corner, once three corners exist, closes the polygon; Enter applies the
// corners so far and Escape drops the polygon, leaving the selection as it was. The tool stays
// in use for the whole polygon, so the later clicks come here directly.

#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.ShapeBase.h"

// The key pressed during a polygon and not yet released.
enum class TPolygonLassoToolKeyboardMode : uint8_t { None, Cancel, Apply };

class TLassoToolEventHandlerPolygon : public TLassoToolEventHandlerShapeBase {
public:
  // How near the first corner, in document pixels along each axis, a click closes the polygon.
  static constexpr int64_t CloseDistance = 10;

  using TLassoToolEventHandlerShapeBase::TLassoToolEventHandlerShapeBase;

  // While the shape is Polygon.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  // Escape or Enter without a modifier, while a polygon is in progress.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // No for the freehand lasso; the closing cursor near the first corner; else the polygon shape
  // of the gesture's mode (or of the mode a press would choose), or the pixel cursor when the
  // tools' own cursors are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  bool IsSelecting() const { return FIsSelecting; }

private:
  bool IsNearStart(TPoint p) const;
  // The polygon's edges, and with band a line from the last corner to it, in document pixels.
  void UpdateOverlay(const TPoint* band);
  void FinishSelecting(int32_t documentID, TMouseButton button);

  bool FIsSelecting = false;
  TPolygonLassoToolKeyboardMode FKeyboardMode = TPolygonLassoToolKeyboardMode::None;
};
