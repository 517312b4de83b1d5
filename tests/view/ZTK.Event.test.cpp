/*
 * Checks how an event wait is cut into slices with main-thread calls run between them. Most tests
 * use a scripted subclass that records each slice and synchronisation round and returns at once,
 * so a wait of 15 seconds takes no time. The last two use real threads and the real call queue,
 * and expect the test itself to run on the main thread.
 */
#include "view/ZTK.Event.h"

#include "core/Core.MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Records the plain waits and the synchronisation rounds instead of waiting.
class TScriptedEvent : public TZTKEvent {
public:
  using TZTKEvent::TZTKEvent;
  std::vector<std::string> Steps;
  // The number of slices that time out before one reports the signal; -1 means no slice ever does.
  int SignalAfterSlices = -1;

protected:
  TWaitResult WaitSlice(uint32_t milliseconds) override {
    Steps.push_back(std::to_string(milliseconds));
    ++FSlices;
    // The counter already includes the current slice, so with 3 the fourth slice is the first to
    // be signaled.
    const bool signaled = SignalAfterSlices >= 0 && FSlices > SignalAfterSlices;
    return signaled ? TWaitResult::wrSignaled : TWaitResult::wrTimeout;
  }
  void ProcessSynchronize() override { Steps.push_back("sync"); }

private:
  int FSlices = 0;
};

std::vector<std::string> Slices(const std::vector<std::string>& steps) {
  std::vector<std::string> slices;
  for (const std::string& step : steps) {
    if (step != "sync") {
      slices.push_back(step);
    }
  }
  return slices;
}

}  // namespace

TEST(ZTKEvent, DelayedWaitOf15000IsOneDelayAnd145SlicesWithCallsBetween) {
  TScriptedEvent event(TZTKEventWaitMode::SynchronizeDelayed);
  EXPECT_EQ(event.WaitFor(15000), TWaitResult::wrTimeout);
  // 500 + 145 * 100 = 15000, and each of the 145 short slices is preceded by a round of calls,
  // which makes 291 steps. ASSERT stops here on a wrong size, because the loop below indexes in
  // pairs.
  ASSERT_EQ(event.Steps.size(), 1u + 2u * 145u);
  EXPECT_EQ(event.Steps[0], "500");
  for (std::size_t i = 1; i < event.Steps.size(); i += 2) {
    EXPECT_EQ(event.Steps[i], "sync");
    EXPECT_EQ(event.Steps[i + 1], "100");
  }
}

TEST(ZTKEvent, DelayedWaitShorterThanTheDelayTimesOutAfterIt) {
  TScriptedEvent event(TZTKEventWaitMode::SynchronizeDelayed);
  EXPECT_EQ(event.WaitFor(250), TWaitResult::wrTimeout);
  // The first delay is not shortened to the timeout: 250 still waits 500. No time is left after
  // it, so no calls are run.
  EXPECT_EQ(event.Steps, (std::vector<std::string>{"500"}));
}

TEST(ZTKEvent, ModesAndTimeouts) {
  struct TCase {
    const char* name;
    TZTKEventWaitMode mode;
    uint32_t timeout;
    std::vector<std::string> steps;
  };
  // Time left over rounds up to whole slices of 100: 250 takes three, and 650 leaves 150 after the
  // delay, which takes two.
  const TCase cases[] = {
      {"default mode waits once for the whole time", TZTKEventWaitMode::Default, 15000, {"15000"}},
      {"timeout 0 is a plain poll", TZTKEventWaitMode::Synchronize, 0, {"0"}},
      {"synchronize mode starts with the calls",
       TZTKEventWaitMode::Synchronize,
       250,
       {"sync", "100", "sync", "100", "sync", "100"}},
      {"delayed mode with an odd timeout",
       TZTKEventWaitMode::SynchronizeDelayed,
       650,
       {"500", "sync", "100", "sync", "100"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedEvent event(c.mode);
    EXPECT_EQ(event.WaitFor(c.timeout), TWaitResult::wrTimeout);
    EXPECT_EQ(event.Steps, c.steps);
  }
}

TEST(ZTKEvent, ASignalWithinASliceEndsTheWait) {
  TScriptedEvent event(TZTKEventWaitMode::SynchronizeDelayed);
  event.SignalAfterSlices = 3;
  EXPECT_EQ(event.WaitFor(WaitInfinite), TWaitResult::wrSignaled);
  EXPECT_EQ(Slices(event.Steps), (std::vector<std::string>{"500", "100", "100", "100"}));
  // The signal ends the wait at once, with no further round of calls after the last slice.
  EXPECT_EQ(event.Steps.back(), "100");
}

TEST(ZTKEvent, TheBooleanConstructorAlwaysDelays) {
  EXPECT_EQ(TZTKEvent(false).WaitMode(), TZTKEventWaitMode::SynchronizeDelayed);
  EXPECT_EQ(TZTKEvent(true).WaitMode(), TZTKEventWaitMode::SynchronizeDelayed);
}

TEST(ZTKEvent, TheMainThreadServesAWorkerItWaitsFor) {
  TZTKEvent finished(TZTKEventWaitMode::Synchronize);
  bool called = false;
  std::thread worker([&] {
    // The worker blocks here until the main thread runs the call, which happens inside the wait
    // below. A wait in Default mode would not run it, and the event would stay unset until the
    // timeout.
    TMainThread::Synchronize([&] { called = true; });
    finished.SetEvent();
  });
  EXPECT_EQ(finished.WaitFor(10000), TWaitResult::wrSignaled);
  worker.join();
  EXPECT_TRUE(called);
}

TEST(ZTKEvent, AWaitOnAWorkerRunsNoMainThreadCalls) {
  bool ran = false;
  // Queue returns without running the call. The lambda refers to a local variable, so the queue
  // has to be emptied before the test returns.
  TMainThread::Queue([&] { ran = true; });
  // Joining before the check guarantees that the worker's wait, in a mode that normally runs
  // calls, is completely over.
  std::thread([] { TZTKEvent(TZTKEventWaitMode::Synchronize).WaitFor(100); }).join();
  EXPECT_FALSE(ran);
  TMainThread::CheckSynchronize();
  EXPECT_TRUE(ran);
}
