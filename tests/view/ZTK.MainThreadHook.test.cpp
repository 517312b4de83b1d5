/*
 * Checks that turning Qt's event loop runs the calls waiting in the main-thread queue once the
 * queue is connected, whether they come from a worker, from the main thread or from before the
 * connection.
 */
#include "view/ZTK.MainThreadHook.h"

#include "core/Core.MainThread.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace {

struct TConnected {
  TConnected() {
    TestApplication();
    ConnectMainThreadQueue();
  }
  ~TConnected() { DisconnectMainThreadQueue(); }
};

}  // namespace

TEST(MainThreadHook, TheEventLoopServesAWorkersSynchronisedCall) {
  TConnected connected;
  std::atomic<bool> done{false};
  bool ranOnMain = false;
  std::thread worker([&] {
    TMainThread::Synchronize([&] { ranOnMain = TMainThread::IsMainThread(); });
    done = true;
  });
  // The main thread has to keep turning the loop before it joins: the worker waits in Synchronize
  // for its call to run here, so an early join would leave both threads waiting.
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  worker.join();
  EXPECT_TRUE(ranOnMain);
}

TEST(MainThreadHook, QueuedCallsRunOnceTheLoopTurns) {
  TConnected connected;
  int runs = 0;
  for (int i = 0; i < 100; ++i) {
    TMainThread::Queue([&] { ++runs; });
  }
  EXPECT_EQ(runs, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 100);
  EXPECT_EQ(TMainThread::PendingCount(), 0u);
}

TEST(MainThreadHook, CallsPostedBeforeConnectingAreScheduled) {
  TestApplication();
  bool ran = false;
  TMainThread::Queue([&] { ran = true; });
  TConnected connected;
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}
