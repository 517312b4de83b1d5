#pragma once
// Runs a batch of calls on a worker while the calling (main) thread serves the hand-overs the
// worker makes, and returns once the batch is done.

#include "core/Core.MainThread.h"

#include <atomic>
#include <thread>

template <class TBatch>
void RunOnServedWorker(const TBatch& batch) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    batch();
    done = true;
    TMainThread::WakeServing();
  });
  TMainThread::ServeUntil([&] { return done.load(); });
  worker.join();
}
