/*
 * Checks how pointer events become queued points: which are held back, what timestamp, speed,
 * direction and spacing they carry, and what clearing the queue leaves for the stroke thread. No
 * thread runs here; the test sets the clock through Now and empties the queue with Drain, so
 * results are exact. Drain removes what it returns, so a test that needs the held-back state asks
 * PointCount first.
 */
#include "tools/Velmira.Tools.Brush.Points.h"

#include "tests/tools/Velmira.Tools.Brush.TestPoints.h"
#include "tools/Velmira.Tools.Painting.Geometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// The direction a point should carry for a travel of (dx, dy), in the fixed-point form the points
// store. The check inside fails the calling test if no angle can be had from the distances.
TPaintCoreFixed Degrees(int32_t dx, int32_t dy) {
  float angle = 0;
  EXPECT_TRUE(PointsAngle(dx, dy, angle));
  return FloatToFixed(angle);
}

class BrushToolPoints : public ::testing::Test {
protected:
  TInspectablePoints Points;
  // A made-up address that is compared and never dereferenced; the list just has to pass it on.
  TDocumentData* const Document = reinterpret_cast<TDocumentData*>(0x1000);
};

TEST_F(BrushToolPoints, ClickQueuesStartAndStopOnlyWhenReleased) {
  Points.BeginStroke(TBrushToolPointMode::Line, Document, TToolMouseEventSource::Tablet, 5, 6, 0.5f);
  // The start waits for its direction, which is unknown until the pointer has travelled or the
  // stroke ends.
  EXPECT_EQ(Points.PointCount(), 0);
  Points.EndStroke(5, 6, 0.25f);
  const std::vector<TBrushToolPoint> points = Points.Drain();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].Kind, TPaintingToolPointKind::Start);
  EXPECT_EQ(points[0].Document, Document);
  EXPECT_EQ(points[0].Mode, TBrushToolPointMode::Line);
  EXPECT_EQ(points[0].Source, TToolMouseEventSource::Tablet);
  EXPECT_EQ(points[0].Data.Input,
            TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 5 << 16, 6 << 16, 32768, 0, 0));
  EXPECT_EQ(points[1].Kind, TPaintingToolPointKind::Stop);
  // The document travels with the Start; the Stop carries none.
  EXPECT_EQ(points[1].Document, nullptr);
  // 0.25 of 65536. The pressure is that of the release, not the 0.5 of the press.
  EXPECT_EQ(points[1].Data.Input.Pressure, 16384);
  // Without any travel there is no angle to take, so the direction stays 0.
  EXPECT_EQ(points[1].Data.Input.Direction, 0);
}

TEST_F(BrushToolPoints, MovesInsideSevenPixelsWaitAndShareTheFirstDirection) {
  Points.BeginStroke(TBrushToolPointMode::Freehand, Document, TToolMouseEventSource::Mouse, 0, 0, 1.0f);
  Points.Now += 10;
  Points.AddPoint(3, 0, 1.0f);
  Points.Now += 10;
  Points.AddPoint(5, 2, 1.0f);
  // (5, 2) is about 5.4 pixels from the start, still under seven, so start and both moves are
  // held.
  EXPECT_EQ(Points.PointCount(), 0);
  Points.Now += 20;
  // About 14.1 pixels from the start, which releases everything held. The direction is taken from
  // the start, (10, 10), and not from the previous point, which would give (5, 8).
  Points.AddPoint(10, 10, 1.0f);
  Points.Now += 10;
  Points.EndStroke(20, 10, 1.0f);
  const std::vector<TBrushToolPoint> points = Points.Drain();
  ASSERT_EQ(points.size(), 5u);

  // Speeds are pixels per millisecond averaged with the estimate before.
  const double speed1 = (3.0 / 10 + 0) * 0.5;
  // The distance is from the previous point: (3, 0) to (5, 2) is the root of 8, over 10 ms. The
  // estimates are 0.15, then about 0.216 and 0.344. The casts to float repeat the rounding of a
  // stored estimate, without which the fixed-point values could differ in the last bit.
  const double speed2 = (std::sqrt(8.0) / 10 + float(speed1)) * 0.5;
  const double speed3 = (std::sqrt(89.0) / 20 + float(speed2)) * 0.5;
  const struct {
    uint32_t Timestamp;
    int32_t X, Y;
    double Speed;
  } expected[] = {{0, 0, 0, 0}, {10, 3, 0, speed1}, {20, 5, 2, speed2}, {40, 10, 10, speed3}};
  // The fifth point is the Stop and is checked on its own below.
  for (std::size_t i = 0; i < 4; ++i) {
    const TBrushToolPointData& data = points[i].Data;
    EXPECT_EQ(data.Timestamp, expected[i].Timestamp) << i;
    EXPECT_EQ(data.Input.XPosition, expected[i].X << 16) << i;
    EXPECT_EQ(data.Input.YPosition, expected[i].Y << 16) << i;
    EXPECT_EQ(data.Input.Speed, FloatToFixed(float(expected[i].Speed))) << i;
    EXPECT_EQ(data.Input.Direction, Degrees(10, 10)) << i;
  }
  // Purely horizontal travel keeps the direction.
  EXPECT_EQ(points[4].Kind, TPaintingToolPointKind::Stop);
  EXPECT_EQ(points[4].Data.Input.Direction, Degrees(10, 10));
}

TEST_F(BrushToolPoints, PointsOfOneMillisecondKeepTheSpeedEstimate) {
  Points.BeginStroke(TBrushToolPointMode::Freehand, Document, TToolMouseEventSource::Mouse, 0, 0, 1.0f);
  Points.Now += 100;
  Points.AddPoint(20, 0, 1.0f);
  // No time has passed since the point before, so there is nothing to divide by and the estimate
  // stays at (20 / 100 + 0) * 0.5 = 0.1.
  Points.AddPoint(40, 0, 1.0f);
  const std::vector<TBrushToolPoint> points = Points.Drain();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].Data.Input.Speed, FloatToFixed(0.1f));
  EXPECT_EQ(points[2].Data.Input.Speed, points[1].Data.Input.Speed);
}

TEST_F(BrushToolPoints, LooseAndContinuousPointsIgnoreSpacing) {
  Points.BeginStroke(TBrushToolPointMode::Freehand, Document, TToolMouseEventSource::Mouse, 0, 0, 1.0f);
  Points.AddLoosePoint(0, 0, 1.0f);
  // Made while the start is still held back: it must not overtake it.
  Points.AddContinousPoint(1, 1, 0.5f);
  EXPECT_EQ(Points.PointCount(), 0);
  // Twenty pixels of travel let the start go, and the two points behind it follow in the order
  // they were made.
  Points.AddPoint(0, 20, 1.0f);
  Points.AddContinousPoint(0, 20, 1.0f);
  const std::vector<TBrushToolPoint> points = Points.Drain();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0].Kind, TPaintingToolPointKind::Start);
  EXPECT_EQ(points[1].Data.Input.Spacing, TPaintCorePaintSpacing::Ignore);
  EXPECT_EQ(points[2].Data.Input.Spacing, TPaintCorePaintSpacing::Ignore);
  EXPECT_EQ(points[2].Data.Input.XPosition, 1 << 16);
  EXPECT_EQ(points[3].Data.Input.Spacing, TPaintCorePaintSpacing::Default);
  EXPECT_EQ(points[4].Data.Input.Spacing, TPaintCorePaintSpacing::Ignore);
  // Compares addresses to show that the first point is the one Start, so the loop must go by
  // reference.
  for (const TBrushToolPoint& point : points) EXPECT_EQ(point.Kind == TPaintingToolPointKind::Start, &point == &points[0]);
}

TEST_F(BrushToolPoints, TimestampsKeepGrowingAcrossStrokes) {
  Points.BeginStroke(TBrushToolPointMode::Freehand, Document, TToolMouseEventSource::Mouse, 0, 0, 1.0f);
  Points.Now += 10;
  Points.EndStroke(0, 0, 1.0f);
  Points.Now += 500;
  Points.BeginStroke(TBrushToolPointMode::Freehand, Document, TToolMouseEventSource::Mouse, 0, 0, 1.0f);
  Points.EndStroke(0, 0, 1.0f);
  const std::vector<TBrushToolPoint> points = Points.Drain();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[1].Data.Timestamp, 10u);
  // The clock rests between strokes: the 500 ms pause is not counted, and the second stroke begins
  // at the 10 ms where the first ended.
  EXPECT_EQ(points[2].Data.Timestamp, 10u);
}

TEST_F(BrushToolPoints, ClearStrokesDropsAStrokeWhoseStartIsQueued) {
  // Clearing an empty queue must not leave a Stop behind; the final count would show it.
  Points.ClearStrokes();
  Points.BeginStroke(TBrushToolPointMode::Freehand, Document, TToolMouseEventSource::Mouse, 0, 0, 1.0f);
  Points.AddPoint(30, 30, 1.0f);
  Points.EndStroke(30, 30, 1.0f);
  Points.ClearStrokes();
  // The thread has not taken the Start, so it has no stroke to end and no Stop is put in its
  // place.
  EXPECT_EQ(Points.PointCount(), 0);
}

TEST_F(BrushToolPoints, ClearStrokesEndsTheThreadsStrokeAtTheFirstDroppedPoint) {
  TBrushToolPoint head;
  head.Kind = TPaintingToolPointKind::PaintTo;
  // 114688 is 1.75 in 16.16 fixed point.
  head.Data.Input = TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 114688, -114688, 32768, 0, 0);
  // A PaintTo at the head with no Start before it means that the thread has already taken the
  // Start and has the stroke open.
  Points.EnqueueRaw(head);
  Points.EnqueueRaw(head);
  Points.ClearStrokes();
  const std::vector<TBrushToolPoint> points = Points.Drain();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].Kind, TPaintingToolPointKind::Stop);
  EXPECT_EQ(points[0].Data.Input.XPosition, 1 << 16);
  // The position is cut to whole pixels towards zero: 1.75 becomes 1 and -1.75 becomes -1, where a
  // plain right shift would give -2.
  EXPECT_EQ(points[0].Data.Input.YPosition, -(1 << 16));
  EXPECT_EQ(points[0].Data.Input.Pressure, 32768);
}

}  // namespace
