#pragma once
// What the tests of plug-in dialog controls share: running a plug-in's calls on a thread of
// their own while the test's thread serves the main thread's side of them.

#include "core/Core.MainThread.h"

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <thread>

// Runs work on a worker, as a plug-in's call runs, while this thread serves what the worker
// hands to the main thread; returns once work has.
inline void RunOnPluginThread(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
    TMainThread::WakeServing();
  });
  while (!done) {
    TMainThread::CheckSynchronize();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  worker.join();
}
