#pragma once
// The brush tool's point list with its queue open to the test and a clock the test sets.

#include "tools/Velmira.Tools.Brush.Points.h"

#include <chrono>
#include <vector>

// A point list whose queue the test empties itself, on a clock the test sets.
class TInspectablePoints : public TBrushToolPoints {
public:
  TInspectablePoints() {
    Timer().SetClock([this] { return TStopwatch::TClock::time_point(std::chrono::milliseconds(Now)); });
  }
  std::vector<TBrushToolPoint> Drain() {
    std::vector<TBrushToolPoint> points;
    TBrushToolPoint point;
    while (FPoints.Dequeue(point, 0) == TWaitResult::wrSignaled) points.push_back(point);
    return points;
  }
  void EnqueueRaw(const TBrushToolPoint& point) { FPoints.Enqueue(point, WaitInfinite); }

  int64_t Now = 1000;
};
