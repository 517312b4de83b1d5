#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.Lasso.h"

bool TLassoToolEventHandlerLasso::CanHandleMouse(int32_t, const TToolMouseEventData&) {
  return !FDrawing && FTool.Settings().FShape == TLassoToolShape::Lasso;
}

void TLassoToolEventHandlerLasso::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FDrawing = true;
  BeginOutline(documentID, data);
  // The outline starts where the press is: the first move may come pixels away.
  Extend(data.DocumentPos);
}

void TLassoToolEventHandlerLasso::MouseMove(int32_t, const TToolMouseEventData& data) {
  if (FDrawing)
    Extend(data.DocumentPos);
}

void TLassoToolEventHandlerLasso::Extend(TPoint p) {
  if (!AddPoint(p) || !FOverlay)
    return;
  // Only the new edge is added: rebuilding a long outline at every point costs more than a frame.
  const TPoint from = FPoints.size() > 1 ? FPoints[FPoints.size() - 2] : FPoints.back();
  FOverlay->AddLine(from, FPoints.back());
  FOverlay->Repaint();
}

void TLassoToolEventHandlerLasso::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (!FDrawing)
    return;
  FDrawing = false;
  Finish(documentID, data.Button);
}

void TLassoToolEventHandlerLasso::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                              TCustomCursor& cursor) {
  if (FTool.Settings().FShape != TLassoToolShape::Lasso)
    cursor = TCustomCursor::No;
  else if (!FTool.DefaultCursor())
    cursor = TCustomCursor::ToolPixel;
  else
    cursor = AddModeCursor(FDrawing ? FMode : CombinationMode(documentID, data.Shift), TCustomCursor::LassoToolNormal);
}
