/*
 * Runs a body on its own thread and flags its end, so that a joining main thread can alternate
 * between serving synchronised calls and short waits.
 */
#include "tools/Velmira.Tools.Painting.Thread.h"

#include "core/Core.MainThread.h"

#include <chrono>

TPaintingToolThread::TPaintingToolThread(std::function<void()> body)
    : FThread([this, body = std::move(body)] {
        body();
        std::lock_guard lock(FMutex);
        FFinished = true;
        FDone.notify_all();
      }) {}

TPaintingToolThread::~TPaintingToolThread() { Join(); }

void TPaintingToolThread::Join() {
  if (!FThread.joinable()) return;
  if (TMainThread::IsMainThread()) {
    std::unique_lock lock(FMutex);
    while (!FFinished) {
      // Released because a synchronised call may run long, and the finishing thread needs this
      // mutex.
      lock.unlock();
      const bool ran = TMainThread::CheckSynchronize();
      lock.lock();
      if (!ran) FDone.wait_for(lock, std::chrono::milliseconds(1), [this] { return FFinished; });
    }
  }
  FThread.join();
}
