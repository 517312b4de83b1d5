/*
 * Drives the freehand, line and airbrush interpolators with hand-made points and compares what
 * they paint with what their recorder kept. A stroke runs through StartPoint, PaintToPoint and
 * StopPoint. Freehand paints during the moves, one point behind when smoothing is on; the line
 * waits for the stop; the airbrush is paced by a clock. The geometry helpers for lines are tested
 * directly, without an engine.
 */
#include "tools/Velmira.Tools.Brush.Interpolator.Airbrush.h"
#include "tools/Velmira.Tools.Brush.Interpolator.Freehand.h"
#include "tools/Velmira.Tools.Brush.Interpolator.Line.h"

#include "tests/tools/Velmira.Tools.Painting.TestStroke.h"
#include "tools/Velmira.Tools.Painting.Geometry.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Interpolators driven on the test's thread, as the stroke thread drives them.
class BrushToolInterpolatorTest : public TPaintingToolStrokeTest {
protected:
  // The recorder factory writes into Recorded, which is where the tests read strokes back. Variant
  // and Preferences belong to the fixture, so a test can adjust them around this call.
  template <class T>
  std::unique_ptr<T> Make() {
    return std::make_unique<T>(*Engine, Variant, *Repainter, Preferences, TTestRecorder::Factory(Recorded));
  }
  // Takes whole pixels. Comparisons in the tests use only Input, so the timestamp does not affect
  // them.
  static TBrushToolPointData Data(int32_t x, int32_t y, uint32_t timestamp = 0,
                                  TPaintCorePaintSpacing spacing = TPaintCorePaintSpacing::Default) {
    return {timestamp, TPaintCorePaintInput::Create(spacing, x, y, 1.0f, 0.0f, 0.0f)};
  }
  // Returns a copy, so call it again after painting more points. The size check does not stop the
  // test, hence the empty stroke instead of calling front() on an empty list.
  TRecordedStrokes::TStroke OnlyStroke() {
    const auto strokes = Recorded->Strokes();
    EXPECT_EQ(strokes.size(), 1u);
    return strokes.empty() ? TRecordedStrokes::TStroke{} : strokes.front();
  }
  // Positions are 16.16 fixed point, and the shift drops the fraction: 98305, just over 1.5, gives
  // 1. PixelOf of the line interpolator rounds instead and gives 2.
  static TPoint PixelAt(const TPaintCorePaintInput& input) { return {input.XPosition >> 16, input.YPosition >> 16}; }
};

using BrushToolInterpolatorFreehand = BrushToolInterpolatorTest;

TEST_F(BrushToolInterpolatorFreehand, WithoutSmoothingPaintsEachNewPositionAndRecordsTheStop) {
  Preferences->SetValue(TPreferencesEntry::BrushSmoothing, false);
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  freehand->StartPoint(Doc.get(), Data(10, 10), TToolMouseEventSource::Mouse);
  EXPECT_TRUE(freehand->Started());
  freehand->PaintToPoint(Data(20, 10, 10));
  // Same position one tick later: it is dropped, which is why only 20 and 30 are expected.
  freehand->PaintToPoint(Data(20, 10, 11));
  freehand->PaintToPoint(Data(30, 10, 20));
  // The stop is kept as Stop and does not join Points, although its position is new.
  freehand->StopPoint(Data(30, 12, 30));
  EXPECT_FALSE(freehand->Started());

  const auto stroke = OnlyStroke();
  EXPECT_EQ(stroke.Start, Data(10, 10).Input);
  EXPECT_EQ(stroke.Points, (std::vector<TPaintCorePaintInput>{Data(20, 10).Input, Data(30, 10).Input}));
  EXPECT_TRUE(stroke.Added);
  EXPECT_EQ(stroke.Stop, Data(30, 12, 30).Input);
  // Column 25 lies between the painted points 20 and 30, so paint here shows that the gap between
  // them was filled.
  EXPECT_GT(Pixel(Layers().Active(), 25, 10)[3], 0);
  const TRect shown = Viewer->RepaintedBounds();
  EXPECT_TRUE(shown.Left <= 10 && shown.Top <= 10 && shown.Right > 30 && shown.Bottom > 12);
  EXPECT_FALSE(Engine->IsPainting());
}

TEST_F(BrushToolInterpolatorFreehand, SmoothingPaintsBezierSegmentsOnePointBehind) {
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  freehand->StartPoint(Doc.get(), Data(0, 0), TToolMouseEventSource::Mouse);
  // No preference is set in this test, so smoothing is on by default.
  ASSERT_TRUE(freehand->Smoothing());
  freehand->PaintToPoint(Data(10, 0, 10));
  // A segment needs the point after its end to shape the curve, so the first move paints nothing.
  // The second move releases the segment from 0 to 10.
  EXPECT_TRUE(OnlyStroke().Points.empty());
  freehand->PaintToPoint(Data(20, 5, 20));
  auto points = OnlyStroke().Points;
  // Nineteen samples of the curve after its start, then its end.
  ASSERT_EQ(points.size(), 20u);
  EXPECT_EQ(points.back().XPosition, 10 << 16);
  EXPECT_EQ(points.back().YPosition, 0);
  // Strictly increasing, so no sample is repeated and the curve never turns back.
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].XPosition, points[i - 1].XPosition);

  // A move back to where the segment began has no tangent: the point itself is painted.
  freehand->PaintToPoint(Data(10, 0, 30));
  points = OnlyStroke().Points;
  // The 20 points of the first segment plus this single one.
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(points.back(), Data(10, 0).Input);

  // Nor has the final segment, whose start tangent is that zero one.
  freehand->StopPoint(Data(0, 0, 40));
  const auto stroke = OnlyStroke();
  EXPECT_EQ(stroke.Points.size(), 21u);
  EXPECT_TRUE(stroke.Added);
}

TEST_F(BrushToolInterpolatorFreehand, StopEndsTheSmoothedStrokeWithItsFinalSegment) {
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  freehand->StartPoint(Doc.get(), Data(0, 0), TToolMouseEventSource::Mouse);
  freehand->PaintToPoint(Data(10, 0, 10));
  freehand->PaintToPoint(Data(20, 5, 20));
  freehand->StopPoint(Data(30, 5, 30));
  const auto stroke = OnlyStroke();
  // The first segment accounts for 20 points; anything beyond them comes from the final segment,
  // painted at the stop.
  ASSERT_GT(stroke.Points.size(), 20u);
  // The stop replaces the last move as the end of the final segment.
  EXPECT_EQ(stroke.Points.back(), Data(30, 5).Input);
  EXPECT_EQ(stroke.Stop, Data(30, 5, 30).Input);
}

TEST_F(BrushToolInterpolatorFreehand, SmoothingDistanceAveragesTowardsTheStrokeSoFar) {
  Variant.FSmoothing = 30;
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  freehand->StartPoint(Doc.get(), Data(0, 0), TToolMouseEventSource::Mouse);
  freehand->PaintToPoint(Data(30, 30, 10));
  freehand->PaintToPoint(Data(40, 40, 20));
  // Painting runs one point behind, so this is the averaged first move. It lies between the start
  // at 0 and the raw 30, and both coordinates match because the input stays on the diagonal.
  const TPaintCorePaintInput end = OnlyStroke().Points.back();
  EXPECT_GT(end.XPosition, 0);
  EXPECT_LT(end.XPosition, 30 << 16);
  EXPECT_EQ(end.XPosition, end.YPosition);
  freehand->StopPoint(Data(40, 40, 30));
}

TEST_F(BrushToolInterpolatorFreehand, SmoothingDistanceIsInScreenPixels) {
  Variant.FSmoothing = 50;
  Viewer->FScale = 2.0f;
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  freehand->StartPoint(Doc.get(), Data(0, 0), TToolMouseEventSource::Mouse);
  // 50 screen pixels at a scale of 2 are 25 document pixels.
  EXPECT_FLOAT_EQ(freehand->EffectiveSmoothingDistance(), 25.0f);
  freehand->StopPoint(Data(0, 0));
}

TEST_F(BrushToolInterpolatorFreehand, SmoothingFollowsThePreferencesPerDevice) {
  // An empty value means the preference is not set. Unset or unknown device choices such as
  // "Sometimes" cover both devices, and a disabled switch wins over any device choice.
  const struct {
    TVariantValue Enabled, For;
    bool Mouse, Tablet;
  } cases[] = {
      {{}, {}, true, true},
      {true, "MouseAndTablet", true, true},
      {true, "MouseOnly", true, false},
      {true, "Sometimes", true, true},
      {false, "MouseOnly", false, false},
      {false, {}, false, false},
  };
  // One interpolator serves all rows, so the preferences must be read at each call and not kept
  // from construction.
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  for (const auto& c : cases) {
    Preferences->SetValue(TPreferencesEntry::BrushSmoothing, c.Enabled);
    Preferences->SetValue(TPreferencesEntry::BrushSmoothingFor, c.For);
    EXPECT_EQ(freehand->IsSmoothingEnabled(TToolMouseEventSource::Mouse), c.Mouse);
    EXPECT_EQ(freehand->IsSmoothingEnabled(TToolMouseEventSource::Tablet), c.Tablet);
  }
}

TEST_F(BrushToolInterpolatorFreehand, StrokeTheEngineRefusesIsNotRecorded) {
  // No layer is added to this document, so the engine has nothing to paint on and refuses the
  // start.
  TDocumentData empty(QString(), 16, 16, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira 1.0"));
  auto freehand = Make<TBrushToolInterpolatorFreehand>();
  freehand->StartPoint(&empty, Data(1, 1), TToolMouseEventSource::Mouse);
  EXPECT_FALSE(freehand->Started());
  // Moves and the stop still arrive after a refused start; they must neither paint nor record
  // anything.
  freehand->PaintToPoint(Data(5, 5, 10, TPaintCorePaintSpacing::Ignore));
  freehand->StopPoint(Data(5, 5, 20));
  EXPECT_TRUE(Recorded->Strokes().empty());
  EXPECT_FALSE(Engine->IsPainting());
}

TEST(BrushToolInterpolatorGeometry, LinesIntersect) {
  TFloatPoint at;
  EXPECT_EQ((TLineF{{0, 0}, {10, 10}}).Intersect({{0, 10}, {10, 0}}, at), TLineFIntersection::Bounded);
  EXPECT_EQ(at, (TFloatPoint{5, 5}));
  // The first line ends at (1, 1), so the crossing at (5, 5) lies on its extension. The point is
  // still reported, only the kind of result differs.
  EXPECT_EQ((TLineF{{0, 0}, {1, 1}}).Intersect({{0, 10}, {10, 0}}, at), TLineFIntersection::Unbounded);
  EXPECT_EQ(at, (TFloatPoint{5, 5}));
  // Parallel lines never meet, so the point is not checked here.
  EXPECT_EQ((TLineF{{0, 0}, {1, 0}}).Intersect({{0, 1}, {1, 1}}, at), TLineFIntersection::None);

  TLineF line{{1, 1}, {4, 5}};
  EXPECT_FLOAT_EQ(line.Length(), 5.0f);
  // The line spans (3, 4), which is length 5. Doubling it to 10 gives (6, 8), and added to the
  // fixed start (1, 1) the end becomes (7, 9).
  line.SetLength(10);
  EXPECT_EQ(line.P2, (TFloatPoint{7, 9}));
  TLineF null{{2, 2}, {2, 2}};
  // A line without length has no direction to stretch along, so it stays null.
  null.SetLength(3);
  EXPECT_TRUE(null.IsNull());
  EXPECT_FLOAT_EQ(ManhattanLength({-3, 4}), 7.0f);
}

using BrushToolInterpolatorLine = BrushToolInterpolatorTest;

TEST_F(BrushToolInterpolatorLine, PaintsOneDabPerPixelStepAtTheStop) {
  auto line = Make<TBrushToolInterpolatorLine>();
  line->StartPoint(Doc.get(), Data(0, 0), TToolMouseEventSource::Mouse);
  // This end is given up when the stop comes: the line runs to (10, 3), and nothing is recorded
  // until then.
  line->PaintToPoint(Data(30, 30, 10));
  EXPECT_TRUE(Recorded->Strokes().empty());
  line->StopPoint(Data(10, 3, 20));

  float angle = 0;
  ASSERT_TRUE(PointsAngle(10, 3, angle));
  const auto stroke = OnlyStroke();
  EXPECT_EQ(stroke.Start.Direction, FloatToFixed(angle));
  // The line climbs 0.3 rows per column: column 1 at 0.3 stays in row 0, column 2 at 0.6 moves to
  // row 1, and column 5, at the half 1.5, is expected in row 2. The start pixel is not among the
  // steps.
  const std::vector<TPoint> steps{{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}};
  ASSERT_EQ(stroke.Points.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(PixelAt(stroke.Points[i]), steps[i]) << i;
    EXPECT_EQ(stroke.Points[i].Direction, FloatToFixed(angle));
    // 65536 is 1.0 in 16.16 fixed point.
    EXPECT_EQ(stroke.Points[i].Speed, 65536);
  }
  EXPECT_TRUE(stroke.Added);
  // The whole line shows.
  const TRect shown = Viewer->RepaintedBounds();
  EXPECT_TRUE(shown.Left <= 0 && shown.Top <= 0 && shown.Right > 10 && shown.Bottom > 3);
  EXPECT_GT(Pixel(Layers().Active(), 5, 2)[3], 0);
}

TEST_F(BrushToolInterpolatorLine, ShortAndAxisLinesPointNowhere) {
  const struct {
    TPoint To;
    bool Angled;
    std::size_t Steps;
  } cases[] = {{{4, 5}, false, 5}, {{5, 5}, true, 5}, {{20, 0}, false, 20}, {{0, -9}, false, 9}, {{0, 0}, false, 0}};
  auto line = Make<TBrushToolInterpolatorLine>();
  for (const auto& c : cases) {
    // The interpolator is reused for each row, and OnlyStroke expects exactly one stroke.
    Recorded->Items.clear();
    line->StartPoint(Doc.get(), Data(30, 30), TToolMouseEventSource::Mouse);
    line->StopPoint(Data(30 + c.To.X, 30 + c.To.Y));
    const auto stroke = OnlyStroke();
    EXPECT_EQ(stroke.Start.Direction != 0, c.Angled) << c.To.X << "," << c.To.Y;
    EXPECT_EQ(stroke.Points.size(), c.Steps) << c.To.X << "," << c.To.Y;
  }
}

TEST_F(BrushToolInterpolatorLine, PixelsRoundHalvesDown) {
  const struct {
    TPaintCoreFixed Value;
    int32_t Pixel;
  } cases[] = {{0, 0}, {65536, 1}, {98304, 1}, {98305, 2}, {-98304, -1}, {-32768, 0}, {-98305, -1}};
  for (const auto& c : cases) EXPECT_EQ(TBrushToolInterpolatorLine::PixelOf(c.Value), c.Pixel) << c.Value;
}

using BrushToolInterpolatorAirbrush = BrushToolInterpolatorTest;

TEST_F(BrushToolInterpolatorAirbrush, PaintsOneOrdinaryPointPerMillisecond) {
  auto airbrush = Make<TBrushToolInterpolatorAirbrush>();
  int64_t now = 5000;
  // Set before the stroke starts, so time moves only when the test changes now, which the lambda
  // reads by reference. The points' own timestamps stay 0 and play no part in the pacing.
  airbrush->Stopwatch().SetClock([&] { return TStopwatch::TClock::time_point(std::chrono::milliseconds(now)); });
  airbrush->StartPoint(Doc.get(), Data(10, 10), TToolMouseEventSource::Tablet);
  airbrush->PaintToPoint(Data(11, 10));
  airbrush->PaintToPoint(Data(12, 10));
  // Point 11 used up this millisecond, so 12 was dropped. This one gets through in the same
  // millisecond because its spacing is Ignore; 14 is painted once the clock has moved on.
  airbrush->PaintToPoint(Data(13, 10, 0, TPaintCorePaintSpacing::Ignore));
  now += 1;
  airbrush->PaintToPoint(Data(14, 10));
  airbrush->StopPoint(Data(14, 10));
  const auto stroke = OnlyStroke();
  ASSERT_EQ(stroke.Points.size(), 3u);
  EXPECT_EQ(PixelAt(stroke.Points[0]).X, 11);
  EXPECT_EQ(PixelAt(stroke.Points[1]).X, 13);
  EXPECT_EQ(PixelAt(stroke.Points[2]).X, 14);
  EXPECT_TRUE(stroke.Added);
}

}  // namespace
