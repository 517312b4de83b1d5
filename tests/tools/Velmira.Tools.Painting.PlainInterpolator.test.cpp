/*
 * Runs whole strokes through the plain points processor and checks what arrives in the engine, the
 * layer and the history. Stroke queues points on the test's thread, the processor takes them from
 * Points on its own thread, and the stop callback raises Stops. WaitForStops has to follow each
 * stroke before results are read, both to let the stroke finish and to serve the calls handed to
 * the main thread.
 */
#include "tools/Velmira.Tools.Painting.PlainInterpolator.h"

#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/tools/Velmira.Tools.Painting.TestStroke.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// The eraser's and stamp's stroke pipeline on a real stroke thread; this thread serves the
// hand-overs to the main thread while it waits.
class PaintingToolPlainPointsProcessorStress : public TPaintingToolStrokeTest {
protected:
  void SetUp() override {
    TPaintingToolStrokeTest::SetUp();
    // Needs the engine and repainter that the base fixture makes, and is released before them in
    // TearDown.
    Processor = std::make_unique<TPaintingToolPlainPointsProcessor>(Points, *Engine, Variant, *Repainter,
                                                                    TTestRecorder::Factory(Recorded));
    Processor->FOnStopPoint = [this](auto&) { ++Stops; };
    FirstEntry = Doc->History().EntryCount();
  }
  void TearDown() override {
    Processor.reset();
    TPaintingToolStrokeTest::TearDown();
  }

  // The count runs over the whole test, so a second stroke waits for 2. A plain blocking wait
  // would deadlock with a stroke thread that waits for the main thread; CheckSynchronize runs
  // those calls.
  void WaitForStops(int count) {
    while (Stops.load() < count) {
      if (!TMainThread::CheckSynchronize())
        std::this_thread::yield();
    }
  }
  void Stroke(TPoint from, TPoint to) {
    Points.BeginStroke(Doc.get(), from.X, from.Y, 1.0f);
    Points.AddPoint(from.X, from.Y, 1.0f);
    Points.AddPoint(to.X, to.Y, 1.0f);
    Points.EndStroke(to.X, to.Y, 1.0f);
  }
  int32_t NewEntries() const { return Doc->History().EntryCount() - FirstEntry; }

  TPaintingToolPlainPoints Points;
  std::unique_ptr<TPaintingToolPlainPointsProcessor> Processor;
  std::atomic<int> Stops{0};
  // History length before the first stroke, so that entries made by the fixture are not counted.
  int32_t FirstEntry = 0;
};

TEST_F(PaintingToolPlainPointsProcessorStress, PointsReachTheEngineAsTheyCame) {
  Stroke({10, 10}, {40, 10});
  WaitForStops(1);
  EXPECT_EQ(NewEntries(), 1);
  // x = 25 lies between the points at 10 and 40, so the line joining them must have been painted.
  EXPECT_GT(Pixel(Layers().Active(), 25, 10)[3], 0);
  const auto strokes = Recorded->Strokes();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_TRUE(strokes[0].Added);
  // These are the two AddPoint calls of Stroke; the end is recorded apart, in Stop.
  EXPECT_EQ(strokes[0].Points.size(), 2u) << "no point added or dropped";
  EXPECT_EQ(strokes[0].Stop.XPosition, 40 << 16);
  EXPECT_FALSE(Engine->IsPainting());
}

TEST_F(PaintingToolPlainPointsProcessorStress, StopCallbackRunsWhenTheLastPointFails) {
  TLoggerCapture log;
  // Set before the stroke is queued, and reset only after its stop, so the flag does not change in
  // mid-stroke.
  Recorded->FailOnAdd = true;
  Stroke({10, 10}, {40, 10});
  WaitForStops(1);
  EXPECT_FALSE(Engine->IsPainting()) << "the engine's stroke ended anyway";
  bool logged = false;
  for (const TLoggedLine& line : log.Lines())
    logged = logged || (line.Severity == TZTKLoggerSeverity::Error && line.Msg.contains("Failed to process point"));
  EXPECT_TRUE(logged);

  Recorded->FailOnAdd = false;
  Stroke({10, 30}, {40, 30});
  WaitForStops(2);
  EXPECT_TRUE(Recorded->Strokes().back().Added) << "the next stroke paints and is recorded";
}

}  // namespace
