/*
 * Checks how a progress counter turns steps into whole percentages and when it calls its handler.
 * TReports installs itself as that handler and keeps the reported values, so tests can compare the
 * whole sequence. Handlers may run on several threads at once, hence its lock.
 */
#include "core/bitmap/Core.ProcessProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace {

// Records every reported percentage.
struct TReports {
  std::mutex Lock;
  std::vector<int> Values;
  // The handler keeps a pointer to this object, so the progress must not step once the object is
  // gone.
  void Attach(TProcessProgress& progress) {
    progress.OnPercentChanged = [this](uint8_t percent) {
      std::lock_guard guard(Lock);
      Values.push_back(percent);
    };
  }
};

} // namespace

TEST(TProcessProgress, ReportsOnlyWhenTheWholePercentageGrows) {
  struct TCase {
    const char* name;
    int32_t total;
    int steps;
    std::vector<int> expected;
  };
  // One step of 200 is 0.5 percent, which rounds to the even 0 and reports nothing; the second
  // makes 1. A total of 0 counts as complete and reports 100 once, and steps past the total add no
  // reports.
  const TCase cases[] = {
      {"three steps", 3, 3, {33, 67, 100}},
      {"no steps at all", 0, 3, {100}},
      {"half a percent rounds to even", 200, 2, {1}},
      {"one step of two hundred", 200, 1, {}},
      {"beyond the total", 2, 4, {50, 100}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TProcessProgress progress;
    TReports reports;
    reports.Attach(progress);
    progress.Init(c.total);
    for (int i = 0; i < c.steps; ++i)
      progress.Step();
    EXPECT_EQ(reports.Values, c.expected);
  }
}

TEST(TProcessProgress, StepAnswersWhetherThePercentageGrew) {
  TProcessProgress progress;
  progress.Init(200);
  EXPECT_FALSE(progress.Step());
  EXPECT_TRUE(progress.Step());
  EXPECT_EQ(progress.GetPercent(), 1);
}

TEST(TProcessProgress, SetPositionBackwardsReportsNothingAndKeepsThePercentage) {
  TProcessProgress progress;
  TReports reports;
  reports.Attach(progress);
  progress.Init(10);
  progress.SetPosition(5);
  progress.SetPosition(2);
  progress.SetPosition(-7);
  EXPECT_EQ(reports.Values, std::vector<int>{50});
  // The percentage follows the position down, with -7 read as 0, but the highest value reported
  // stays 50. Only something above that, here 60, is reported again.
  EXPECT_EQ(progress.GetPercent(), 0);
  progress.SetPosition(6);
  EXPECT_EQ(reports.Values, (std::vector<int>{50, 60}));
}

TEST(TProcessProgress, InitStartsReportingFromOneAgainAndKeepsTheHandler) {
  TProcessProgress progress;
  TReports reports;
  reports.Attach(progress);
  progress.Init(2);
  progress.Step();
  progress.Step();
  // Without a fresh start of the reporting mark, 1 would be held back after the earlier 100.
  progress.Init(100);
  progress.Step();
  EXPECT_EQ(reports.Values, (std::vector<int>{50, 100, 1}));
}

TEST(TProcessProgress, ConcurrentStepsReportEveryPercentageOnce) {
  constexpr int Threads = 8;
  constexpr int StepsPerThread = 1000;
  TProcessProgress progress;
  TReports reports;
  reports.Attach(progress);
  progress.Init(Threads * StepsPerThread);
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t)
    workers.emplace_back([&progress] {
      for (int i = 0; i < StepsPerThread; ++i)
        progress.Step();
    });
  for (std::thread& worker : workers)
    worker.join();

  std::vector<int> expected(100);
  std::iota(expected.begin(), expected.end(), 1);
  // Threads may deliver their reports out of order, so the values are sorted first. With 8000
  // steps, 80 to a percent, each value from 1 to 100 must appear exactly once.
  std::sort(reports.Values.begin(), reports.Values.end());
  EXPECT_EQ(reports.Values, expected);
  EXPECT_EQ(progress.GetPercent(), 100);
}
