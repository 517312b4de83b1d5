#pragma once
// The airbrush types spray where the pen rests, so every point is painted, but at most one
// ordinary point per millisecond: more would only pile up paint at the rate of the input.

#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Painting.Stopwatch.h"

class TBrushToolInterpolatorAirbrush : public TBrushToolInterpolator {
public:
  using TBrushToolInterpolator::TBrushToolInterpolator;

  void StartPoint(TDocumentData* document, const TBrushToolPointData& data, TToolMouseEventSource source) override;
  void PaintToPoint(const TBrushToolPointData& data) override;

  // Loose and continuous points always; an ordinary point when a millisecond has passed since
  // the last one painted.
  bool IsPaintDue(const TPaintCorePaintInput& input);
  // Tests drive its clock.
  TStopwatch& Stopwatch() { return FStopwatch; }

private:
  TStopwatch FStopwatch;
};
