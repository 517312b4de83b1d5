/*
 * Checks the queue that carries plain stroke points from the tool to the stroke thread.
 * BeginStroke, AddPoint and EndStroke each queue one point at once, and ClearStrokes cancels what
 * still waits. Positions and pressure are held as 16.16 fixed-point numbers, so 65536 is one pixel
 * or full pressure.
 */
#include "tools/Velmira.Tools.Painting.PlainPoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TPointKind = TPaintingToolPointKind;

class TInspectablePlainPoints : public TPaintingToolPlainPoints {
public:
  // Empties the queue. The timeout of 0 ends the loop at the first empty read instead of blocking.
  std::vector<TPaintingToolPlainPoint> Drain() {
    std::vector<TPaintingToolPlainPoint> points;
    TPaintingToolPlainPoint point;
    while (FPoints.Dequeue(point, 0) == TWaitResult::wrSignaled)
      points.push_back(point);
    return points;
  }
  // Bypasses BeginStroke, so a test can queue PaintTo points with no Start ahead of them, as if
  // the consumer had already taken it.
  void EnqueueRaw(const TPaintingToolPlainPoint& point) { FPoints.Enqueue(point, WaitInfinite); }
};

std::vector<TPointKind> Kinds(const std::vector<TPaintingToolPlainPoint>& points) {
  std::vector<TPointKind> kinds;
  for (const auto& point : points)
    kinds.push_back(point.Kind);
  return kinds;
}

TEST(PaintingToolPlainPoints, EveryPointIsQueuedAtOnce) {
  TInspectablePlainPoints points;
  int document = 0;
  // Only the pointer's identity is compared, so the address of a local int will do; nothing may
  // read a document through it.
  auto* data = reinterpret_cast<TDocumentData*>(&document);
  points.BeginStroke(data, 3, 4, 0.5f);
  EXPECT_EQ(points.PointCount(), 1) << "the Start point does not wait for a direction";
  // Same position as the start, and still queued: repeated points are not filtered out.
  points.AddPoint(3, 4, 0.5f);
  points.EndStroke(3, 4, 1.0f);
  const auto queued = points.Drain();
  EXPECT_EQ(Kinds(queued), (std::vector<TPointKind>{TPointKind::Start, TPointKind::PaintTo, TPointKind::Stop}));
  EXPECT_EQ(queued[0].Document, data);
  EXPECT_EQ(queued[1].Document, nullptr);
  EXPECT_EQ(queued[0].Data.XPosition, 3 * 65536);
  EXPECT_EQ(queued[0].Data.Pressure, 32768);
  EXPECT_EQ(queued[2].Data.Spacing, TPaintCorePaintSpacing::Default);
}

TEST(PaintingToolPlainPoints, CancellingDropsAStrokeWhoseStartWaits) {
  TInspectablePlainPoints points;
  points.BeginStroke(nullptr, 1, 1, 1);
  points.ClearStrokes();
  // No Stop is left behind, since a consumer that never got the Start has no stroke to end.
  EXPECT_EQ(points.PointCount(), 0);
}

TEST(PaintingToolPlainPoints, CancellingEndsTheStrokeAtTheFirstDroppedPointRounded) {
  // 114688 / 65536 = 1.75 gives pixel 2, while exactly 1.5 (98304) goes down to 1.
  const std::pair<int32_t, int32_t> cases[] = {{114688, 2}, {98304, 1}, {65536, 1}, {0, 0}};
  for (const auto& [fixed, pixel] : cases) {
    TInspectablePlainPoints points;
    for (int i = 0; i < 3; ++i)
      points.EnqueueRaw({TPointKind::PaintTo, nullptr,
                         TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, fixed, fixed, 32768, 0, 0)});
    points.ClearStrokes();
    const auto queued = points.Drain();
    ASSERT_EQ(Kinds(queued), std::vector<TPointKind>{TPointKind::Stop}) << fixed;
    EXPECT_EQ(queued[0].Data.XPosition, pixel * 65536) << fixed;
    EXPECT_EQ(queued[0].Data.YPosition, pixel * 65536) << fixed;
    EXPECT_EQ(queued[0].Data.Pressure, 32768);
  }
}

}  // namespace
