/*
 * Follows painted areas from the store that merges them, through the rule that spaces the ticks
 * and the timer that runs it, to the repainter that hands them to a viewer. The repainter tests
 * call Start, RepaintDocument and Stop in that order and then read the recording viewer, since
 * Stop has handed over what was left by the time it returns. A tick may run between two areas, so
 * where the split can vary they accept more than one list. The pace tests use made-up time points,
 * while the timer tests run real ticks and share a counter with the callback under a mutex.
 */
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include "tests/tools/Velmira.Tools.Painting.TestStroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>
#include <vector>

namespace {

TEST(PaintingToolRepainterRects, MergesEachAxisIntoItsBoundingBox) {
  TPaintingToolRepainterRects rects;
  EXPECT_EQ(rects.GetMerged(1), (TRect{0, 0, 0, 0}));
  rects.Add(1, {0, 0, 10, 10});
  rects.Add(1, {20, 5, 30, 40});
  // An area given for 255 is filed under axis 1: that axis then counts three, axis 2 stays empty
  // and axis 3 keeps its own box. In the merged box of axis 1, left -5 comes from this area, top 0
  // from the first, right 30 and bottom 40 from the second.
  rects.Add(255, {-5, 2, 3, 4});
  rects.Add(3, {7, 7, 8, 8});
  EXPECT_EQ(rects.GetRects(1).size(), 3u);
  EXPECT_EQ(rects.GetMerged(1), (TRect{-5, 0, 30, 40}));
  EXPECT_EQ(rects.GetMerged(3), (TRect{7, 7, 8, 8}));
  EXPECT_TRUE(rects.GetRects(2).empty());
  // Axis 4 was never given an area, so its room must have been reserved beforehand.
  EXPECT_GE(rects.GetRects(4).capacity(), TPaintingToolRepainterRects::Capacity);

  // The copy owns its lists: clearing the source must leave its three areas in place.
  const TPaintingToolRepainterRects copy(rects);
  rects.Clear();
  EXPECT_TRUE(rects.GetRects(1).empty());
  EXPECT_EQ(copy.GetRects(1).size(), 3u);
}

TEST(PaintingToolRepainter, IntervalIsOneSecondOverTheRoundedRate) {
  // The interval is 1000 / Fps, rounded: 1000 / 60 = 16.7 gives 17. Exact halves go to the even
  // neighbour, so 62.5 gives 62 and 12.5 gives 12. Zero counts as 30, negative rates as 1, and
  // rates above 1000 still give 1 ms, never 0.
  const struct {
    int32_t Fps;
    uint32_t Interval;
  } cases[] = {{30, 33}, {60, 17}, {16, 62}, {0, 33}, {1, 1000}, {-4, 1000}, {1000, 1}, {5000, 1}, {80, 12}};
  for (const auto& c : cases) EXPECT_EQ(TPaintingToolRepainter::IntervalOf(c.Fps), c.Interval) << c.Fps;
}

TEST(PaintingToolRepainter, ReadsTheBrushRateOnceAtCreation) {
  auto preferences = std::make_shared<TStandInPreferences>();
  EXPECT_EQ(TPaintingToolRepainter(preferences).Interval(), 33u);
  preferences->SetValue(TPreferencesEntry::BrushFps, int32_t(60));
  TPaintingToolRepainter repainter(preferences);
  // Changed after construction, so the repainter keeps the 17 ms of rate 60 instead of going to
  // 62.
  preferences->SetValue(TPreferencesEntry::BrushFps, int32_t(16));
  EXPECT_EQ(repainter.Interval(), 17u);
  // A value that is not a number falls back to 33 ms.
  preferences->SetValue(TPreferencesEntry::BrushFps, QStringLiteral("fast"));
  EXPECT_EQ(TPaintingToolRepainter(preferences).Interval(), 33u);
}

using PaintingToolRepainterTest = TPaintingToolStrokeTest;

TEST_F(PaintingToolRepainterTest, StopHandsOverEveryAreaAndOneRepaintPerAxis) {
  Repainter->Start(*Doc);
  Repainter->RepaintDocument(1, {0, 0, 10, 10});
  Repainter->RepaintDocument(1, {20, 5, 30, 40});
  Repainter->RepaintDocument(2, {50, 50, 60, 60});
  Repainter->Stop();
  // Invalidations are not merged: each area arrives as it was given, whichever hand-over carries
  // it.
  EXPECT_EQ(Viewer->Invalidated(), (std::vector<TRect>{{0, 0, 10, 10}, {20, 5, 30, 40}, {50, 50, 60, 60}}));
  // The first area wakes the timer, whose tick may take it before the others arrive.
  const std::vector<TRect> together{{0, 0, 30, 40}, {50, 50, 60, 60}};
  // If the first tick takes {0, 0, 10, 10} alone, the stop is left with one area for axis 1 and
  // shows it unmerged. A tick after the second area gives the same list as no tick at all.
  const std::vector<TRect> firstAlone{{0, 0, 10, 10}, {20, 5, 30, 40}, {50, 50, 60, 60}};
  const std::vector<TRect> repainted = Viewer->Repainted();
  EXPECT_TRUE(repainted == together || repainted == firstAlone) << repainted.size();
}

TEST_F(PaintingToolRepainterTest, AreasOfNoSingleCopyShowWithTheStroke) {
  Repainter->Start(*Doc);
  // Shares the list of axis 1 with the next area, so merging swallows {1, 1, 2, 2} inside the 64 x
  // 64 box.
  Repainter->RepaintDocument(255, {0, 0, 64, 64});
  Repainter->RepaintDocument(1, {1, 1, 2, 2});
  Repainter->Stop();
  // Taken together, or the first area in the timer's tick and the second at the stop.
  const std::vector<TRect> repainted = Viewer->Repainted();
  EXPECT_TRUE(repainted == (std::vector<TRect>{{0, 0, 64, 64}}) ||
              repainted == (std::vector<TRect>{{0, 0, 64, 64}, {1, 1, 2, 2}}))
      << repainted.size();
}

TEST_F(PaintingToolRepainterTest, IgnoresEmptyAreasAndAreasWhileStopped) {
  Repainter->RepaintDocument(1, {0, 0, 5, 5});
  Repainter->Start(*Doc);
  // Left equals right, so the area is empty although it is six pixels high.
  Repainter->RepaintDocument(1, {3, 3, 3, 9});
  Repainter->Stop();
  Repainter->RepaintDocument(1, {0, 0, 5, 5});
  Repainter->Stop();
  EXPECT_TRUE(Viewer->Invalidated().empty());
  EXPECT_TRUE(Viewer->Repainted().empty());
  EXPECT_FALSE(Repainter->Running());
}

TEST_F(PaintingToolRepainterTest, DocumentWithoutViewerPaintsWithoutRepainting) {
  // Takes away the viewer the fixture installed. This has to come before Start, which then leaves
  // the repainter stopped, so the calls that follow have no effect.
  TPaintingToolViewers::SetResolver({});
  Repainter->Start(*Doc);
  EXPECT_FALSE(Repainter->Running());
  Repainter->RepaintDocument(1, {0, 0, 5, 5});
  Repainter->Stop();
  EXPECT_TRUE(Viewer->Invalidated().empty());
}

TEST_F(PaintingToolRepainterTest, OneDabStrokeShows) {
  Repainter->Start(*Doc);
  TPaintCorePaintSettings settings = Brush();
  // From here the engine reports the painted areas itself; the test never calls RepaintDocument.
  settings.RepaintDocument = Repainter->RepaintCallback();
  TPaintCorePaintInput dab = At(20, 20);
  ASSERT_TRUE(Engine->StartPainting(settings, dab));
  dab.Spacing = TPaintCorePaintSpacing::Ignore;
  ASSERT_TRUE(Engine->PaintTo(dab));
  ASSERT_TRUE(Engine->StopPainting(dab));
  Repainter->Stop();
  ASSERT_EQ(Viewer->Repainted().size(), 1u);
  const TRect shown = Viewer->Repainted().front();
  // Right and Bottom are exclusive, so they must exceed 20 for pixel 20 to lie inside.
  EXPECT_TRUE(shown.Left <= 20 && shown.Top <= 20 && shown.Right > 20 && shown.Bottom > 20);
}

TEST(PaintingToolRepainterPace, AWakeAfterAQuietSpellIsDueAtOnceAndOthersAnIntervalAfterTheLastTick) {
  using namespace std::chrono_literals;
  const TPaintingToolRepainterPace::TClock::time_point t0{1h};
  TPaintingToolRepainterPace pace(17ms);
  EXPECT_EQ(pace.DueAt(t0), t0) << "before the first tick";
  pace.Ticked(t0);
  // Due is the later of the wake and the last tick plus 17 ms: a wake at 16 waits until 17, one at
  // 18 is already late enough and ticks at 18.
  const struct {
    std::chrono::milliseconds Wake, Due;
  } cases[] = {{0ms, 17ms}, {1ms, 17ms}, {16ms, 17ms}, {17ms, 17ms}, {18ms, 18ms}, {500ms, 500ms}};
  for (const auto& c : cases) EXPECT_EQ(pace.DueAt(t0 + c.Wake), t0 + c.Due) << c.Wake.count();
  // Measured from this tick, a wake at 31 is due at 30 + 17 = 47; measured from the one at t0 it
  // would be due at once.
  pace.Ticked(t0 + 30ms);
  EXPECT_EQ(pace.DueAt(t0 + 31ms), t0 + 47ms) << "the latest tick counts";
}

// A pen stream: a wake every millisecond for a second, each ticking as the rule says, on a
// clock of the test's own. The first dab shows at once, no wake waits longer than one
// interval, and the ticks keep to the frame rate.
TEST(PaintingToolRepainterPace, AStreamOfWakesTicksAtMostOncePerIntervalAndNoneWaitsLonger) {
  using namespace std::chrono_literals;
  using TTime = TPaintingToolRepainterPace::TClock::time_point;
  for (const std::chrono::milliseconds interval : {17ms, 33ms}) {
    TPaintingToolRepainterPace pace(interval);
    const TTime t0{1h};
    std::vector<TTime> ticks;
    // At most one tick is pending. oldestWaiting is the wake that scheduled it; later wakes join
    // that tick and wait less.
    std::optional<TTime> due, oldestWaiting;
    std::chrono::milliseconds longestWait{0};
    for (TTime now = t0; now < t0 + 1s; now += 1ms) {
      // Checked before the wake of the same millisecond, so a wake at the moment of a tick waits
      // for the next one. With 17 ms, the wake at 17 is due at 34, which is the longest wait
      // allowed.
      if (due && *due <= now) {
        pace.Ticked(*due);
        ticks.push_back(*due);
        longestWait = std::max(longestWait, std::chrono::duration_cast<std::chrono::milliseconds>(*due - *oldestWaiting));
        due.reset();
      }
      if (!due) {
        due = pace.DueAt(now);
        oldestWaiting = now;
      }
    }
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), t0) << "the first wake ticks at once";
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], interval) << i;
    EXPECT_LE(longestWait, interval);
    // Ticks fall at 0, 17, ... 986, which is 1000 / 17 = 58 plus one for the remainder; with 33 ms
    // there are 31, the last at 990.
    EXPECT_EQ(ticks.size(), size_t(1000 / interval.count() + (1000 % interval.count() ? 1 : 0)));
  }
}

TEST(PaintingToolRepainterTimerStress, TicksWhileEnabledAndNeverAfterDisabling) {
  TPaintingToolRepainterTimer timer;
  timer.SetInterval(1);
  std::mutex mutex;
  std::condition_variable ticked;
  int ticks = 0;
  // Every tick asks for the next, as a stroke's steady stream of dabs does.
  timer.SetOnTimer([&](TPaintingToolRepainterTimer& sender) {
    EXPECT_EQ(&sender, &timer);
    {
      std::lock_guard lock(mutex);
      ++ticks;
    }
    ticked.notify_all();
    sender.Wake();
  });
  timer.Wake();
  timer.SetEnabled(true);
  // This wake starts the chain whether or not the one before enabling was kept.
  timer.Wake();
  {
    std::unique_lock lock(mutex);
    // Two wakes come from outside the callback, so a third tick needs one the callback asked for.
    ticked.wait(lock, [&] { return ticks >= 3; });
  }
  // Called without holding the mutex, which a tick in progress needs in order to finish. No tick
  // may run once this returns, or the count read below would already be out of date.
  timer.SetEnabled(false);
  int afterDisable = 0;
  {
    std::lock_guard lock(mutex);
    afterDisable = ticks;
  }
  timer.Wake();
  // Five intervals, enough for a stray tick to show in the count.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::lock_guard lock(mutex);
  EXPECT_EQ(ticks, afterDisable);
}

// With an interval of an hour: the first wake ticks at once, the next one waits for the hour,
// and disabling drops it.
TEST(PaintingToolRepainterTimerStress, TheFirstWakeTicksAtOnceAndTheNextWaitsItsInterval) {
  TPaintingToolRepainterTimer timer;
  timer.SetInterval(3600 * 1000);
  std::mutex mutex;
  std::condition_variable ticked;
  int ticks = 0;
  timer.SetOnTimer([&](TPaintingToolRepainterTimer&) {
    {
      std::lock_guard lock(mutex);
      ++ticks;
    }
    ticked.notify_all();
  });
  timer.SetEnabled(true);
  EXPECT_EQ(ticks, 0) << "no tick without a wake";
  timer.Wake();
  {
    std::unique_lock lock(mutex);
    ticked.wait(lock, [&] { return ticks >= 1; });
  }
  // Both wakes fall within the hour after the first tick, so they stay pending until disabling
  // drops them.
  timer.Wake();
  timer.Wake();
  timer.SetEnabled(false);
  std::lock_guard lock(mutex);
  EXPECT_EQ(ticks, 1);
}

using PaintingToolRepainterStress = TPaintingToolStrokeTest;

TEST_F(PaintingToolRepainterStress, AreasFromManyThreadsAreAllKept) {
  Preferences->SetValue(TPreferencesEntry::BrushFps, int32_t(1000));
  // Built anew because the rate is read at creation: the fixture's repainter ticks once a second,
  // this one every millisecond.
  Repainter = std::make_unique<TPaintingToolRepainter>(Preferences);
  Repainter->Start(*Doc);
  constexpr int Threads = 6, PerThread = 400;
  std::atomic<int> running{Threads};
  std::vector<std::thread> painters;
  for (int t = 0; t < Threads; ++t) {
    painters.emplace_back([&, t] {
      // Threads 0 and 4 share axis 1, threads 1 and 5 axis 2, so some lists have two writers. Each
      // area is a different single pixel, which makes a lost or doubled one visible.
      for (int i = 0; i < PerThread; ++i) Repainter->RepaintDocument(1 + t % 4, {t, i, t + 1, i + 1});
      --running;
    });
  }
  // The ticks hand over on this thread meanwhile.
  while (running > 0) {
    // Hand-overs queued for the main thread run inside this call; without it they would wait until
    // the stop.
    if (!TMainThread::CheckSynchronize()) std::this_thread::yield();
  }
  for (std::thread& painter : painters) painter.join();
  Repainter->Stop();
  std::vector<TRect> shown = Viewer->Invalidated();
  ASSERT_EQ(shown.size(), std::size_t(Threads * PerThread));
  // Arrival order depends on scheduling. Sorted by left and then top, area i of thread t stands at
  // t * 400 + i, for instance 805 for t = 2, i = 5.
  std::sort(shown.begin(), shown.end(),
            [](const TRect& a, const TRect& b) { return std::tie(a.Left, a.Top) < std::tie(b.Left, b.Top); });
  for (int t = 0; t < Threads; ++t) {
    for (int i = 0; i < PerThread; ++i) EXPECT_EQ(shown[std::size_t(t * PerThread + i)], (TRect{t, i, t + 1, i + 1}));
  }
}

}  // namespace
