#pragma once
// Start-up work that runs on a thread of its own beside the main thread, and the service that
// keeps the start-up tasks run that way until their results are first used.
//
// A job's work touches no widget: what must happen on the main thread it hands over through
// the main-thread queue (Queue, or Synchronize, which Wait serves), so the two threads never
// wait for each other at once.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class TStartupJob {
public:
  // Starts work on a new thread. The work reports its own failures: what escapes it ends
  // there, so that a job whose result is also made on first use (under a once flag) fails
  // again for that user, who reports it.
  explicit TStartupJob(std::function<void()> work);
  // Waits for the work.
  ~TStartupJob();
  TStartupJob(const TStartupJob&) = delete;
  TStartupJob& operator=(const TStartupJob&) = delete;

  bool Finished() const { return FFinished.load(std::memory_order_acquire); }
  // Returns once the work has run, and everything it wrote is visible to the caller. On the
  // main thread the calls the work handed to it have run too.
  void Wait();

private:
  std::atomic<bool> FFinished{false};
  // The main thread has waited for the work and run what it handed over.
  std::atomic<bool> FServed{false};
  std::mutex FJoinLock;
  std::thread FThread;
};

// One per process. Runs a start-up task beside the main thread; once it has finished, the
// task is announced (TStartupShutdownTaskExecutedMessage) on the main thread, and a failure
// that escaped it is reported there as the start-up's, asking to close the program.
class TStartupJobs {
public:
  using Inject = TInject<IMessenger, IErrorHandler>;
  TStartupJobs(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler);
  ~TStartupJobs();

  // Runs the task on a thread of its own; the task object lives until the job is done.
  void Start(std::shared_ptr<IStartupShutdownTask> task);
  // Whether a task of the kind was started and has not finished yet.
  bool Running(TStartupShutdownTask kind) const;
  // Returns once the task of the kind has run (at once when none was started): whoever uses
  // what the task makes calls this first. Any thread may wait.
  void Wait(TStartupShutdownTask kind);
  // Waits for every task started.
  void WaitAll();

private:
  TStartupJob* Find(TStartupShutdownTask kind) const;

  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  mutable std::mutex FLock;
  std::map<TStartupShutdownTask, std::unique_ptr<TStartupJob>> FJobs;
};

// Registers the jobs service as a singleton.
void RegisterStartupJobsTypes();
