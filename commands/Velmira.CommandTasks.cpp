/*
 * Runs queued tasks on threads that share one queue, one lock and one idle count. Start queues a
 * task and wakes a thread, adding one if too few are idle; Run takes tasks in order and releases
 * the lock while each one works.
 */
#include "commands/Velmira.CommandTasks.h"

#include "core/Core.MainThread.h"

#include <chrono>

TCommandTaskPool::~TCommandTaskPool() {
  std::vector<std::jthread> threads;
  {
    std::lock_guard lock(FLock);
    threads.swap(FThreads);
    for (std::jthread& thread : threads)
      thread.request_stop();
  }
  FWake.notify_all();
  // The jthreads join as the vector goes.
}

void TCommandTaskPool::Start(TTask task) {
  {
    std::lock_guard lock(FLock);
    FTasks.push_back(std::move(task));
    // FIdle still counts a woken thread that has not yet taken its task, hence the comparison with
    // the queue: with one idle thread, a second quick Start sees 1 < 2 and adds a thread.
    if (FIdle < FTasks.size())
      FThreads.emplace_back([this](std::stop_token stop) { Run(stop); });
  }
  FWake.notify_one();
}

std::size_t TCommandTaskPool::ThreadCount() const {
  std::lock_guard lock(FLock);
  return FThreads.size();
}

void TCommandTaskPool::Run(std::stop_token stop) {
  std::unique_lock lock(FLock);
  for (;;) {
    ++FIdle;
    // Queued tasks run before a stop is honoured: no execution is dropped half-begun.
    FWake.wait(lock, stop, [this] { return !FTasks.empty(); });
    --FIdle;
    if (FTasks.empty())
      return;
    TTask task = std::move(FTasks.front());
    FTasks.pop_front();
    lock.unlock();
    task();
    task = nullptr;
    lock.lock();
  }
}

void WaitRunningMainThreadQueue(const std::function<bool()>& done) {
  const bool onMain = TMainThread::IsMainThread();
  while (!done()) {
    if (onMain && TMainThread::CheckSynchronize())
      continue;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}
