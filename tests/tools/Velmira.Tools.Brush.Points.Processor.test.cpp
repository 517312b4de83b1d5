/*
 * Runs whole strokes through the queue of a point list and a processor that paints them on its own
 * thread, then checks pixels, history entries and the strokes a recorder saw. The test thread
 * fills the queue and returns at once, so results may be read only after the stop callback has
 * been counted. While it waits it must serve the work handed to the main thread, or the stroke
 * thread could not get on. The failure cases check that a stroke which goes wrong still ends and
 * leaves engine and thread ready for the next one.
 */
#include "tools/Velmira.Tools.Brush.Points.Processor.h"

#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/tools/Velmira.Tools.Brush.TestPoints.h"
#include "tests/tools/Velmira.Tools.Painting.TestStroke.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// A brush tool's stroke pipeline on a real stroke thread; this thread serves the hand-overs
// to the main thread while it waits.
class BrushToolPointsProcessorStress : public TPaintingToolStrokeTest {
protected:
  void SetUp() override {
    TPaintingToolStrokeTest::SetUp();
    // Set before the processor is built on these preferences; the tests below compare exact point
    // counts and positions.
    Preferences->SetValue(TPreferencesEntry::BrushSmoothing, false);
    Processor = std::make_unique<TBrushToolPointsProcessor>(Points, *Engine, Variant, *Repainter, Preferences,
                                                            TTestRecorder::Factory(Recorded));
    Processor->FOnStartPoint = [this](auto& sender) {
      EXPECT_EQ(&sender, Processor.get());
      ++Starts;
    };
    Processor->FOnStopPoint = [this](auto&) { ++Stops; };
    // History entries that exist before the first stroke, so that NewEntries counts just what the
    // test adds.
    FirstEntry = Doc->History().EntryCount();
  }
  void TearDown() override {
    // The callbacks write the counters of this fixture and the processor works on the engine of
    // the base fixture, so it has to go while both are still there.
    Processor.reset();
    TPaintingToolStrokeTest::TearDown();
  }

  // Yields when there was nothing to serve. The loop has no time limit of its own, so wait only
  // for something the queued points are sure to bring about.
  void WaitUntil(const std::function<bool()>& done) {
    while (!done()) {
      if (!TMainThread::CheckSynchronize()) std::this_thread::yield();
    }
  }
  // The count runs from SetUp, not from the last call: after WaitForStops(1), the next stroke is
  // awaited with 2.
  void WaitForStops(int count) {
    WaitUntil([&] { return Stops.load() >= count; });
  }
  // Queues a press, a loose point on the same spot, one move and the release, and returns without
  // waiting for any painting.
  void Stroke(TBrushToolPointMode mode, TDocumentData* document, TPoint from, TPoint to) {
    Points.BeginStroke(mode, document, TToolMouseEventSource::Mouse, from.X, from.Y, 1.0f);
    Points.AddLoosePoint(from.X, from.Y, 1.0f);
    Points.AddPoint(to.X, to.Y, 1.0f);
    Points.EndStroke(to.X, to.Y, 1.0f);
  }
  // Alpha of the active layer; 0 means that no stroke has reached the pixel.
  uint8_t Alpha(int32_t x, int32_t y) { return Pixel(Layers().Active(), x, y)[3]; }
  int32_t NewEntries() const { return Doc->History().EntryCount() - FirstEntry; }

  TInspectablePoints Points;
  std::unique_ptr<TBrushToolPointsProcessor> Processor;
  // Atomic, so the counts hold whichever thread runs the callbacks while the test polls them.
  std::atomic<int> Starts{0};
  std::atomic<int> Stops{0};
  int32_t FirstEntry = 0;
};

TEST_F(BrushToolPointsProcessorStress, QueuedStrokesPaintInOrderAndAreRecorded) {
  Stroke(TBrushToolPointMode::Freehand, Doc.get(), {10, 10}, {40, 10});
  Stroke(TBrushToolPointMode::Line, Doc.get(), {10, 40}, {40, 50});
  Stroke(TBrushToolPointMode::Airbrush, Doc.get(), {50, 20}, {50, 30});
  WaitForStops(3);
  EXPECT_EQ(Starts.load(), 3);
  EXPECT_EQ(NewEntries(), 3);
  EXPECT_GT(Alpha(25, 10), 0);
  EXPECT_GT(Alpha(25, 45), 0);
  // Lies between the freehand stroke at y = 10 and the line that starts at y = 40, so paint here
  // would mean that strokes were joined.
  EXPECT_EQ(Alpha(25, 25), 0);
  const std::vector<TRecordedStrokes::TStroke> strokes = Recorded->Strokes();
  ASSERT_EQ(strokes.size(), 3u);
  for (const auto& stroke : strokes) EXPECT_TRUE(stroke.Added);
  // Positions are 16.16 fixed point: pixel 10 is stored as 10 << 16 = 655360.
  EXPECT_EQ(strokes[0].Start.XPosition, 10 << 16);
  EXPECT_EQ(strokes[1].Start.YPosition, 40 << 16);
  // From (10, 40) to (40, 50) the longer axis covers 30 pixels, which gives 30 points.
  EXPECT_EQ(strokes[1].Points.size(), 30u);
  EXPECT_FALSE(Viewer->Repainted().empty());
  EXPECT_FALSE(Engine->IsPainting());
  EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(BrushToolPointsProcessorStress, StopCallbackRunsWhenEndingTheStrokeFails) {
  TLoggerCapture log;
  Recorded->FailOnAdd = true;
  Stroke(TBrushToolPointMode::Freehand, Doc.get(), {10, 10}, {40, 10});
  WaitForStops(1);
  EXPECT_FALSE(Engine->IsPainting());
  // The history entry is made even though the recorder failed to add its stroke.
  EXPECT_EQ(NewEntries(), 1);
  bool logged = false;
  for (const TLoggedLine& line : log.Lines())
    logged = logged || (line.Severity == TZTKLoggerSeverity::Error && line.Msg.contains("Failed to process point"));
  EXPECT_TRUE(logged);

  // The engine's lock was released: the next stroke paints and is recorded.
  Recorded->FailOnAdd = false;
  Stroke(TBrushToolPointMode::Freehand, Doc.get(), {10, 30}, {40, 30});
  WaitForStops(2);
  EXPECT_EQ(NewEntries(), 2);
  EXPECT_GT(Alpha(25, 30), 0);
  EXPECT_TRUE(Recorded->Strokes().back().Added);
}

TEST_F(BrushToolPointsProcessorStress, FreeingTheProcessorEndsTheOpenStroke) {
  Points.BeginStroke(TBrushToolPointMode::Freehand, Doc.get(), TToolMouseEventSource::Mouse, 10, 10, 1.0f);
  Points.AddPoint(40, 10, 1.0f);
  Points.AddPoint(40, 40, 1.0f);
  // Both moves must be painted before the processor goes, or the checks on the pixels and the last
  // position would depend on timing.
  WaitUntil([&] {
    const auto strokes = Recorded->Strokes();
    return !strokes.empty() && strokes.back().Points.size() == 2;
  });
  EXPECT_TRUE(Processor->StrokeOpen());
  Processor.reset();
  // Read without waiting: when reset returns, the stroke must already have ended and its callback
  // have run.
  EXPECT_EQ(Stops.load(), 1);
  EXPECT_FALSE(Engine->IsPainting());
  EXPECT_EQ(NewEntries(), 1);
  EXPECT_GT(Alpha(40, 25), 0);
  const auto strokes = Recorded->Strokes();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_TRUE(strokes[0].Added);
  // No release was queued, so the stroke stops at the last point painted, (40, 40).
  EXPECT_EQ(strokes[0].Stop.YPosition, 40 << 16);
}

TEST_F(BrushToolPointsProcessorStress, StrokeWithoutStopEndsBeforeTheNextStarts) {
  TBrushToolPoint point;
  point.Document = Doc.get();
  point.Data.Input = TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Ignore, 10, 10, 1.0f, 0.0f, 0.0f);
  // Queued raw because BeginStroke and EndStroke would supply the Stop that this stroke has to
  // lack.
  Points.EnqueueRaw(point);
  point.Kind = TPaintingToolPointKind::PaintTo;
  Points.EnqueueRaw(point);
  Stroke(TBrushToolPointMode::Freehand, Doc.get(), {10, 40}, {40, 40});
  // Just one Stop is queued; the other comes from the processor closing the first stroke when the
  // second Start arrives.
  WaitForStops(2);
  EXPECT_EQ(Starts.load(), 2);
  EXPECT_EQ(NewEntries(), 2);
  EXPECT_GT(Alpha(10, 10), 0);
  EXPECT_GT(Alpha(25, 40), 0);
  EXPECT_EQ(Recorded->Strokes().size(), 2u);
}

TEST_F(BrushToolPointsProcessorStress, StrokeTheEngineRefusesIsNeitherPaintedNorRecorded) {
  // Queued points carry the address of this local, so the test must see all three stops before it
  // leaves the scope.
  TDocumentData empty(QString(), 16, 16, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira 1.0"));
  Stroke(TBrushToolPointMode::Freehand, &empty, {1, 1}, {12, 12});
  Stroke(TBrushToolPointMode::Line, &empty, {1, 1}, {12, 12});
  Stroke(TBrushToolPointMode::Airbrush, &empty, {1, 1}, {12, 12});
  WaitForStops(3);
  // A refused stroke still reports its start and stop, so whoever counts on the pair is not left
  // waiting.
  EXPECT_EQ(Starts.load(), 3);
  EXPECT_TRUE(Recorded->Strokes().empty());
  EXPECT_FALSE(Processor->Interpolator(TBrushToolPointMode::Freehand).Started());
  EXPECT_FALSE(Engine->IsPainting());

  Stroke(TBrushToolPointMode::Freehand, Doc.get(), {10, 10}, {40, 10});
  WaitForStops(4);
  EXPECT_EQ(Recorded->Strokes().size(), 1u);
}

TEST_F(BrushToolPointsProcessorStress, UnknownPointKindIsLoggedAndTheThreadGoesOn) {
  TLoggerCapture log;
  TBrushToolPoint odd;
  // A value outside the kinds the processor handles, queued while no stroke is open.
  odd.Kind = static_cast<TPaintingToolPointKind>(7);
  Points.EnqueueRaw(odd);
  Stroke(TBrushToolPointMode::Freehand, Doc.get(), {10, 10}, {40, 10});
  WaitForStops(1);
  bool logged = false;
  for (const TLoggedLine& line : log.Lines())
    logged = logged || (line.Msg.contains("Failed to process point") && line.Msg.contains("Unknown point kind 7"));
  EXPECT_TRUE(logged);
  EXPECT_EQ(NewEntries(), 1);
}

}  // namespace
