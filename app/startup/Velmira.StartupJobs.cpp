/*
 * Runs start-up tasks on threads of their own and brings their outcome back to the main thread.
 * Start wraps a task in a TStartupJob, whose thread executes it and queues either the executed
 * message or the error report. Waiting serves the main-thread queue until the job is finished,
 * then joins the thread. FLock guards the map of jobs, and each job's FJoinLock guards its join.
 */
#include "app/startup/Velmira.StartupJobs.h"

#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <exception>

// The thread starts during construction and uses FFinished, so FThread must stay the last member
// declared: the others are then initialised before it runs.
TStartupJob::TStartupJob(std::function<void()> work)
    : FThread([this, work = std::move(work)] {
        try {
          work();
        } catch (...) {
        }
        // Stored before WakeServing, so that a waiter woken by it finds Finished true. The release
        // pairs with the acquire there and makes the work's writes visible.
        FFinished.store(true, std::memory_order_release);
        TMainThread::WakeServing();
      }) {}

TStartupJob::~TStartupJob() {
  std::lock_guard lock(FJoinLock);
  if (FThread.joinable())
    FThread.join();
}

void TStartupJob::Wait() {
  if (FServed.load(std::memory_order_acquire))
    return;
  if (!Finished())
    TMainThread::ServeUntil([this] { return Finished(); });
  {
    // Several threads may wait for one job, but a thread can be joined only once: the first joins,
    // and the others block here and then find it no longer joinable.
    std::lock_guard lock(FJoinLock);
    if (FThread.joinable())
      FThread.join();
  }
  // Another thread leaves without setting FServed, so the main thread's own Wait still runs the
  // calls handed to it.
  if (!TMainThread::IsMainThread())
    return;
  // What the work handed to the main thread before it finished has run when Wait returns;
  // later waits cost nothing.
  TMainThread::CheckSynchronize();
  FServed.store(true, std::memory_order_release);
}

TStartupJobs::TStartupJobs(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler)
    : FMessenger(std::move(messenger)), FErrorHandler(std::move(errorHandler)) {}

// Waits before the map is destroyed, because a job's destructor only joins and does not serve the
// calls its work hands over.
TStartupJobs::~TStartupJobs() { WaitAll(); }

void TStartupJobs::Start(std::shared_ptr<IStartupShutdownTask> task) {
  // Read before the task is moved into the job below, which leaves this pointer empty.
  const TStartupShutdownTask kind = task->Task();
  auto job = std::make_unique<TStartupJob>([task = std::move(task), kind, messenger = FMessenger,
                                            errorHandler = FErrorHandler] {
    std::exception_ptr failure;
    try {
      task->Execute();
    } catch (...) {
      // Caught here because the job's own thread function drops whatever escapes the work.
      failure = std::current_exception();
    }
    // Posted before the job counts as finished, so that a Wait on the main thread runs it. The
    // failure moves into the posted call: the main thread alone then owns the exception.
    TMainThread::Queue([kind, failure = std::move(failure), messenger, errorHandler] {
      // A failed task is reported and not announced as executed. Rethrowing makes the exception
      // the current one while ShowError runs.
      if (failure) {
        try {
          std::rethrow_exception(failure);
        } catch (...) {
          errorHandler->ShowError(TErrorCode::Startup, true);
        }
        return;
      }
      messenger->SendMessage(messenger.get(), std::make_unique<TStartupShutdownTaskExecutedMessage>(kind));
    });
  });
  std::lock_guard lock(FLock);
  FJobs[kind] = std::move(job);
}

TStartupJob* TStartupJobs::Find(TStartupShutdownTask kind) const {
  std::lock_guard lock(FLock);
  const auto found = FJobs.find(kind);
  return found == FJobs.end() ? nullptr : found->second.get();
}

bool TStartupJobs::Running(TStartupShutdownTask kind) const {
  const TStartupJob* job = Find(kind);
  return job && !job->Finished();
}

void TStartupJobs::Wait(TStartupShutdownTask kind) {
  if (TStartupJob* job = Find(kind))
    job->Wait();
}

void TStartupJobs::WaitAll() {
  std::map<TStartupShutdownTask, TStartupJob*> jobs;
  {
    // Only the pointers are copied under the lock. Waiting may run main-thread calls that come
    // back to Find, which would block on the same mutex if it were still held. A job started after
    // the copy is not waited for.
    std::lock_guard lock(FLock);
    for (const auto& [kind, job] : FJobs)
      jobs[kind] = job.get();
  }
  for (const auto& [kind, job] : jobs)
    job->Wait();
}

void RegisterStartupJobsTypes() { TTypesRegistry::Add<TStartupJobs, TStartupJobs>().AsSingleton(); }
