/*
 * Turns pointer positions into queued point records, all through QueuePoint, and ends a cancelled
 * stroke by queueing a Stop of its own. BeginStroke must come first, because it resets the
 * estimates and starts the stopwatch that the later points rely on.
 */
#include "tools/Velmira.Tools.Painting.PlainPoints.h"

void TPaintingToolPlainPoints::QueuePoint(TPaintingToolPointKind kind, TDocumentData* document, int32_t x, int32_t y,
                                          float pressure) {
  const float direction = CalculateDirection(x, y);
  const float speed = CalculateSpeed(x, y);
  TPaintingToolPlainPoint point{kind, document,
                                TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, pressure,
                                                             direction, speed)};
  // Taken after CalculateSpeed, which needs the previous point's time to get the elapsed
  // milliseconds.
  FPreviousSpeedTimestamp = FTimer.ElapsedMilliseconds();
  FPoints.Enqueue(std::move(point), WaitInfinite);
}

void TPaintingToolPlainPoints::BeginStroke(TDocumentData* document, int32_t x, int32_t y, float pressure) {
  // Both estimates restart at the first pixel with value 0, so the Start point carries direction 0
  // and speed 0.
  FPreviousSpeed = TPaintingToolPointsCache::Create({x, y});
  FPreviousDirection = TPaintingToolPointsCache::Create({x, y});
  StartTimer();
  QueuePoint(TPaintingToolPointKind::Start, document, x, y, pressure);
}

void TPaintingToolPlainPoints::AddPoint(int32_t x, int32_t y, float pressure) {
  QueuePoint(TPaintingToolPointKind::PaintTo, nullptr, x, y, pressure);
}

void TPaintingToolPlainPoints::EndStroke(int32_t x, int32_t y, float pressure) {
  QueuePoint(TPaintingToolPointKind::Stop, nullptr, x, y, pressure);
  StopTimer();
}

void TPaintingToolPlainPoints::ClearStrokes() {
  if (FPoints.Count() == 0)
    return;
  TPaintingToolPlainPoint head;
  // The stroke thread may take the last point after the count was read; the wait then times out
  // with nothing left to clear.
  if (FPoints.Dequeue(head, ClearTimeout) != TWaitResult::wrSignaled)
    return;
  FPoints.Clear(WaitInfinite);
  if (head.Kind == TPaintingToolPointKind::Start)
    return;
  // For example 10.75 is stored as 704512; adding 32767 and dividing by 65536 gives pixel 11,
  // while exactly 10.5 gives 10.
  const TPaintCorePaintInput& input = head.Data;
  // In 64 bits: a position near the largest 16.16 value must not wrap.
  EndStroke(int32_t((int64_t(input.XPosition) + 32767) / 65536), int32_t((int64_t(input.YPosition) + 32767) / 65536),
            float(input.Pressure) / 65536.0f);
}
