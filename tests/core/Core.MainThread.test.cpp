#include "core/Core.MainThread.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drains the queue on the calling (main) thread until done is set.
void DrainUntil(const std::atomic<bool>& done) {
  while (!done.load()) {
    TMainThread::CheckSynchronize();
    std::this_thread::yield();
  }
  TMainThread::CheckSynchronize();
}

// Restores the default hooks when a test ends.
struct THooksReset {
  ~THooksReset() {
    TMainThread::SetWakeUp({});
    TMainThread::SetErrorHandler({});
  }
};

}  // namespace

TEST(MainThread, TheTestRunnerThreadIsTheMainThread) {
  EXPECT_TRUE(TMainThread::IsMainThread());
  bool onWorker = true;
  std::thread([&] { onWorker = TMainThread::IsMainThread(); }).join();
  EXPECT_FALSE(onWorker);
}

TEST(MainThread, SynchronizeFromAWorkerRunsOnTheMainThreadAndWaits) {
  std::atomic<bool> done{false};
  bool ranOnMain = false;
  bool returnedAfterRun = false;
  std::thread worker([&] {
    TMainThread::Synchronize([&] { ranOnMain = TMainThread::IsMainThread(); });
    returnedAfterRun = ranOnMain;
    done = true;
  });
  DrainUntil(done);
  worker.join();
  EXPECT_TRUE(ranOnMain);
  EXPECT_TRUE(returnedAfterRun);
}

TEST(MainThread, SynchronizeOnTheMainThreadRunsAtOnce) {
  bool ran = false;
  TMainThread::Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(TMainThread::PendingCount(), 0u);
}

TEST(MainThread, ASynchronisedCallRaisesInTheWorker) {
  std::atomic<bool> done{false};
  std::string caught;
  std::thread worker([&] {
    try {
      TMainThread::Synchronize([] { throw EVelmiraError("broken"); });
    } catch (const EVelmiraError& e) {
      caught = e.what();
    }
    done = true;
  });
  DrainUntil(done);
  worker.join();
  EXPECT_EQ(caught, "broken");
}

TEST(MainThread, QueuedCallsRunInOrderAndLaterPostsWaitForTheNextRound) {
  std::vector<int> order;
  TMainThread::Queue([&] {
    order.push_back(1);
    TMainThread::Queue([&] { order.push_back(3); });
  });
  TMainThread::Queue([&] { order.push_back(2); });
  EXPECT_EQ(TMainThread::PendingCount(), 2u);
  EXPECT_TRUE(TMainThread::CheckSynchronize());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(TMainThread::CheckSynchronize());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(TMainThread::CheckSynchronize());
}

TEST(MainThread, CheckSynchronizeOnAWorkerRunsNothing) {
  bool ran = false;
  TMainThread::Queue([&] { ran = true; });
  bool answered = true;
  std::thread([&] { answered = TMainThread::CheckSynchronize(); }).join();
  EXPECT_FALSE(answered);
  EXPECT_FALSE(ran);
  TMainThread::CheckSynchronize();
  EXPECT_TRUE(ran);
}

TEST(MainThread, EveryPostCallsTheWakeUpHook) {
  THooksReset reset;
  std::atomic<int> wakeUps{0};
  TMainThread::SetWakeUp([&] { ++wakeUps; });
  TMainThread::Queue([] {});
  std::atomic<bool> done{false};
  std::thread worker([&] {
    TMainThread::Synchronize([] {});
    done = true;
  });
  DrainUntil(done);
  worker.join();
  EXPECT_EQ(wakeUps.load(), 2);
}

TEST(MainThread, AFailingQueuedCallIsReportedAndTheOthersStillRun) {
  THooksReset reset;
  std::vector<std::string> failures;
  TMainThread::SetErrorHandler([&](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      failures.push_back(e.what());
    }
  });
  bool laterRan = false;
  TMainThread::Queue([] { throw std::runtime_error("queued failure"); });
  TMainThread::Queue([&] { laterRan = true; });
  TMainThread::CheckSynchronize();
  EXPECT_EQ(failures, (std::vector<std::string>{"queued failure"}));
  EXPECT_TRUE(laterRan);
}

// The main thread serves a worker's synchronised calls while it waits for the worker, and
// returns once the worker is done; a call queued just before the end still runs before that.
TEST(MainThread, ServeUntilRunsTheWorkersCallsAndReturnsWhenItIsDone) {
  std::atomic<bool> done{false};
  std::vector<int> order;
  bool allOnMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      TMainThread::Synchronize([&, i] {
        allOnMain = allOnMain && TMainThread::IsMainThread();
        order.push_back(i);
      });
    }
    TMainThread::Queue([&] { order.push_back(3); });
    done = true;
    TMainThread::WakeServing();
  });
  TMainThread::ServeUntil([&] { return done.load(); });
  worker.join();
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(TMainThread::PendingCount(), 0u);
}

// On another thread it runs none of the main thread's calls: it only waits.
TEST(MainThread, ServeUntilOnAWorkerOnlyWaits) {
  std::atomic<bool> done{false};
  bool ran = false;
  TMainThread::Queue([&] { ran = true; });
  std::thread worker([&] { TMainThread::ServeUntil([&] { return done.load(); }); });
  done = true;
  TMainThread::WakeServing();
  worker.join();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(TMainThread::CheckSynchronize());
  EXPECT_TRUE(ran);
}

TEST(MainThread, ACallThatRunsANestedLoopLeavesTheCallsBehindItToThatLoop) {
  // The first call stands for a modal dialog: its own loop serves the calls posted behind it,
  // and the outer round does not run them a second time or wait for it to see them.
  std::vector<int> order;
  TMainThread::Queue([&] {
    order.push_back(1);
    EXPECT_TRUE(TMainThread::CheckSynchronize());
    order.push_back(3);
  });
  TMainThread::Queue([&] { order.push_back(2); });
  EXPECT_TRUE(TMainThread::CheckSynchronize());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(TMainThread::PendingCount(), 0u);
}
