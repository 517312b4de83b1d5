/*
 * Runs the polygon gesture as a small state machine around FIsSelecting: a press sets it, and a
 * closing click, Enter or Escape clears it. Every other handler asks it first, so stray moves and
 * releases do nothing. Keys act in two steps, noted at the press and carried out at the release.
 */
#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.Polygon.h"

#include <cstdlib>

namespace {

constexpr uint16_t KeyEnter = 13;
constexpr uint16_t KeyEscape = 27;

// The mouse buttons a key event may carry are no modifiers.
bool NoModifier(TShiftState shift) {
  using S = TShiftStateFlag;
  return !shift.Contains(S::Shift) && !shift.Contains(S::Alt) && !shift.Contains(S::Ctrl) && !shift.Contains(S::Command);
}

}  // namespace

bool TLassoToolEventHandlerPolygon::CanHandleMouse(int32_t, const TToolMouseEventData&) {
  return FTool.Settings().FShape == TLassoToolShape::Polygon;
}

bool TLassoToolEventHandlerPolygon::CanHandleKeyboard(int32_t, const TToolKeyboardEventData& data) {
  return FIsSelecting && NoModifier(data.Shift) && (data.Key == KeyEscape || data.Key == KeyEnter);
}

void TLassoToolEventHandlerPolygon::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // The later corners are taken at their release.
  if (FIsSelecting)
    return;
  FIsSelecting = true;
  // Must come before AddPoint, as it empties the point list and creates the overlay that is drawn
  // next.
  BeginOutline(documentID, data);
  AddPoint(data.DocumentPos);
  UpdateOverlay(nullptr);
}

void TLassoToolEventHandlerPolygon::MouseMove(int32_t, const TToolMouseEventData& data) {
  if (FIsSelecting)
    UpdateOverlay(&data.DocumentPos);
}

void TLassoToolEventHandlerPolygon::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (!FIsSelecting)
    return;
  // The release of the opening click normally repeats the first corner and adds nothing; if the
  // pointer was dragged meanwhile, it gives the second corner.
  if (AddPoint(data.DocumentPos))
    UpdateOverlay(nullptr);
  // The closing click's point stays a corner, next to the first.
  if (IsNearStart(data.DocumentPos))
    FinishSelecting(documentID, data.Button);
}

bool TLassoToolEventHandlerPolygon::IsNearStart(TPoint p) const {
  // With the first corner at (100, 100), a release at (110, 92) closes and one at (111, 100) does
  // not. MouseUp adds its point before asking, so the closing point itself counts towards the
  // three.
  return FIsSelecting && FPoints.size() >= 3 && std::llabs(int64_t(p.X) - FPoints.front().X) <= CloseDistance &&
         std::llabs(int64_t(p.Y) - FPoints.front().Y) <= CloseDistance;
}

void TLassoToolEventHandlerPolygon::UpdateOverlay(const TPoint* band) {
  // Without document data there is no overlay, yet the corners are still collected.
  if (!FOverlay || FPoints.empty())
    return;
  FOverlay->Clear();
  // A line of no length, so that the overlay has an entry even while the first corner is the only
  // one.
  FOverlay->AddLine(FPoints.front(), FPoints.front());
  for (std::size_t i = 1; i < FPoints.size(); ++i)
    FOverlay->AddLine(FPoints[i - 1], FPoints[i]);
  if (band)
    FOverlay->AddLine(FPoints.back(), *band);
  FOverlay->Repaint();
}

void TLassoToolEventHandlerPolygon::FinishSelecting(int32_t documentID, TMouseButton button) {
  // Cleared before Finish frees the tool, so that the next press starts a new polygon.
  FIsSelecting = false;
  Finish(documentID, button);
}

void TLassoToolEventHandlerPolygon::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // Reset first: a different key arriving before the release withdraws a pending Enter or Escape.
  FKeyboardMode = TPolygonLassoToolKeyboardMode::None;
  if (CanHandleKeyboard(documentID, data))
    FKeyboardMode = data.Key == KeyEnter ? TPolygonLassoToolKeyboardMode::Apply : TPolygonLassoToolKeyboardMode::Cancel;
}

void TLassoToolEventHandlerPolygon::KeyboardUp(int32_t documentID, const TToolKeyboardEventData&) {
  // Taken and cleared before anything else, so one press acts at most once. If a click closed the
  // polygon while the key was down, the release finds no polygon and does nothing.
  const TPolygonLassoToolKeyboardMode mode = FKeyboardMode;
  FKeyboardMode = TPolygonLassoToolKeyboardMode::None;
  if (!FIsSelecting)
    return;
  if (mode == TPolygonLassoToolKeyboardMode::Cancel) {
    FIsSelecting = false;
    Cancel(documentID);
  } else if (mode == TPolygonLassoToolKeyboardMode::Apply) {
    // The corners clicked so far; the rubber band is no part of the polygon.
    FinishSelecting(documentID, TMouseButton::Left);
  }
}

void TLassoToolEventHandlerPolygon::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                TCustomCursor& cursor) {
  // A polygon in progress keeps its cursors even if the shape setting changes meanwhile.
  if (FTool.Settings().FShape != TLassoToolShape::Polygon && !FIsSelecting)
    cursor = TCustomCursor::No;
  else if (IsNearStart(data.DocumentPos))
    cursor = TCustomCursor::PolygonLassoToolClose;
  else if (!FTool.DefaultCursor())
    cursor = TCustomCursor::ToolPixel;
  else
    cursor = AddModeCursor(FIsSelecting ? FMode : CombinationMode(documentID, data.Shift),
                           TCustomCursor::PolygonLassoToolNormal);
}
