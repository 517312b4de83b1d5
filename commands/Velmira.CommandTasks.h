#pragma once
// The threads on which commands and anonymous actions run. Command bodies run oneTBB loops of
// their own, so their tasks are plain threads, not TBB tasks. A task may wait for another task
// (a command that plays back events), so a task never waits for a free thread: the pool grows
// when every thread is busy and keeps its threads for the next tasks.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TCommandTaskPool {
public:
  using TTask = std::function<void()>;

  TCommandTaskPool() = default;
  // Runs the tasks still queued, then joins the threads.
  ~TCommandTaskPool();
  TCommandTaskPool(const TCommandTaskPool&) = delete;
  TCommandTaskPool& operator=(const TCommandTaskPool&) = delete;

  // Starts task on a pool thread and returns at once. The task must not raise.
  void Start(TTask task);
  std::size_t ThreadCount() const;

private:
  void Run(std::stop_token stop);

  mutable std::mutex FLock;
  std::condition_variable_any FWake;
  std::deque<TTask> FTasks;
  std::size_t FIdle = 0;
  std::vector<std::jthread> FThreads;
};

// Waits until done answers True. On the main thread it keeps running the main thread's call
// queue meanwhile, so that a worker it waits for can synchronise back without a deadlock.
void WaitRunningMainThreadQueue(const std::function<bool()>& done);
