/*
 * Turns pointer positions into stroke points and queues them for the stroke thread. BeginStroke
 * sets the mode and source that later points copy, and resets the estimates and the stopwatch; the
 * Add methods follow, and EndStroke closes the stroke. QueuePoint holds points in FDirectionBuffer
 * until a direction is known, and FlushDirectionBuffer then releases them ahead of the point that
 * settled it.
 */
#include "tools/Velmira.Tools.Brush.Points.h"

TBrushToolPoints::TBrushToolPoints() { FDirectionBuffer.reserve(DirectionBufferCapacity); }

TBrushToolPoint TBrushToolPoints::MakePoint(TPaintingToolPointKind kind, TDocumentData* document, int32_t x, int32_t y,
                                            TPaintCorePaintSpacing spacing, float pressure, float direction,
                                            float speed) const {
  TBrushToolPoint point;
  point.Mode = FCurrentMode;
  point.Kind = kind;
  point.Document = document;
  point.Source = FCurrentSource;
  point.Data.Timestamp = Timestamp();
  point.Data.Input = TPaintCorePaintInput::Create(spacing, x, y, pressure, direction, speed);
  return point;
}

void TBrushToolPoints::Enqueue(TBrushToolPoint&& point) { FPoints.Enqueue(std::move(point), WaitInfinite); }

void TBrushToolPoints::QueuePoint(TPaintingToolPointKind kind, TDocumentData* document, int32_t x, int32_t y,
                                  TPaintCorePaintSpacing spacing, float pressure) {
  TBrushToolPoint point = MakePoint(kind, document, x, y, spacing, pressure, 0, CalculateSpeed(x, y));
  // Updated before the early return below, so held points move it on as well; this point's speed
  // was computed with the old value.
  FPreviousSpeedTimestamp = FTimer.ElapsedMilliseconds();
  float direction = 0;
  if (FDirectionBuffering) {
    if (!IsBeyondDirectionDistance(x, y)) {
      FDirectionBuffer.push_back(point);
      return;
    }
    direction = CalculateDirection(x, y);
    FlushDirectionBuffer(direction);
  } else {
    direction = CalculateDirection(x, y);
  }
  point.Data.Input.SetDirection(direction);
  Enqueue(std::move(point));
}

void TBrushToolPoints::FlushDirectionBuffer(float direction) {
  if (!FDirectionBuffering) return;
  FDirectionBuffering = false;
  // The points are copied out, so FDirectionBuffer keeps its reserved storage for the next stroke.
  std::vector<TBrushToolPoint> held;
  held.reserve(FDirectionBuffer.size());
  for (TBrushToolPoint& point : FDirectionBuffer) {
    point.Data.Input.SetDirection(direction);
    held.push_back(point);
  }
  FDirectionBuffer.clear();
  // One enqueue for the lot: the thread sees the stroke's beginning as a whole.
  FPoints.Enqueue(std::move(held), WaitInfinite);
}

void TBrushToolPoints::BeginStroke(TBrushToolPointMode mode, TDocumentData* document, TToolMouseEventSource source,
                                   int32_t x, int32_t y, float pressure) {
  FCurrentMode = mode;
  FCurrentSource = source;
  FPreviousSpeed = TPaintingToolPointsCache::Create({x, y});
  FPreviousDirection = TPaintingToolPointsCache::Create({x, y});
  // The stopwatch must run before QueuePoint, which stamps the Start point from it.
  StartTimer();
  FDirectionBuffer.clear();
  FDirectionBuffering = true;
  QueuePoint(TPaintingToolPointKind::Start, document, x, y, TPaintCorePaintSpacing::Default, pressure);
}

void TBrushToolPoints::AddPoint(int32_t x, int32_t y, float pressure) {
  QueuePoint(TPaintingToolPointKind::PaintTo, nullptr, x, y, TPaintCorePaintSpacing::Default, pressure);
}

void TBrushToolPoints::AddLoosePoint(int32_t x, int32_t y, float pressure) {
  QueuePoint(TPaintingToolPointKind::PaintTo, nullptr, x, y, TPaintCorePaintSpacing::Ignore, pressure);
}

void TBrushToolPoints::AddContinousPoint(int32_t x, int32_t y, float pressure) {
  // If this point is held back, its direction is provisional: FlushDirectionBuffer overwrites it.
  TBrushToolPoint point = MakePoint(TPaintingToolPointKind::PaintTo, nullptr, x, y, TPaintCorePaintSpacing::Ignore,
                                    pressure, FPreviousDirection.PreviousValue, FPreviousSpeed.PreviousValue);
  if (FDirectionBuffering) {
    FDirectionBuffer.push_back(point);
    return;
  }
  Enqueue(std::move(point));
}

void TBrushToolPoints::EndStroke(int32_t x, int32_t y, float pressure) {
  // Must come first: while buffering is on, QueuePoint would hold back a Stop close to the Start,
  // and nothing would release it. A click without movement gives the thread a Start with direction
  // 0, then the Stop.
  FlushDirectionBuffer(0);
  QueuePoint(TPaintingToolPointKind::Stop, nullptr, x, y, TPaintCorePaintSpacing::Default, pressure);
  StopTimer();
}

void TBrushToolPoints::ClearStrokes() {
  if (FPoints.Count() == 0) return;
  TBrushToolPoint head;
  if (FPoints.Dequeue(head, ClearTimeout) != TWaitResult::wrSignaled) return;
  FPoints.Clear(WaitInfinite);
  if (head.Kind == TPaintingToolPointKind::Start) return;
  const TPaintCorePaintInput& input = head.Data.Input;
  // The input holds 16.16 fixed point, EndStroke takes whole pixels and a pressure as float:
  // 6586368 (100.5) becomes 100, a pressure of 32768 becomes 0.5.
  EndStroke(input.XPosition / 65536, input.YPosition / 65536, float(input.Pressure) / 65536.0f);
}
