/*
 * Starts painting with the stroke's first point, then lets a stopwatch decide which later points
 * are painted.
 */
#include "tools/Velmira.Tools.Brush.Interpolator.Airbrush.h"

void TBrushToolInterpolatorAirbrush::StartPoint(TDocumentData* document, const TBrushToolPointData& data,
                                                TToolMouseEventSource source) {
  TBrushToolInterpolator::StartPoint(document, data, source);
  StartPainting(GetPaintSettings(document), data.Input);
}

void TBrushToolInterpolatorAirbrush::PaintToPoint(const TBrushToolPointData& data) {
  if (IsPaintDue(data.Input)) PaintTo(data.Input);
}

bool TBrushToolInterpolatorAirbrush::IsPaintDue(const TPaintCorePaintInput& input) {
  if (input.Spacing == TPaintCorePaintSpacing::Ignore) return true;
  // A stopwatch not yet running lets the first ordinary point through. Points with Ignore spacing
  // return above and do not restart it.
  if (FStopwatch.IsRunning() && FStopwatch.ElapsedMilliseconds() <= 0) return false;
  FStopwatch.Reset();
  FStopwatch.Start();
  return true;
}
