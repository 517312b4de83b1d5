/*
 * Drives the start-up and shut-down tasks in the order of two tables. Startup runs the first task
 * alone, gives the tasks that may run beside the others to FJobs, and runs the rest one by one,
 * waiting for a job just before the task that first needs it. Shutdown waits for the jobs and then
 * runs its own table.
 */
#include "app/startup/Velmira.StartupShutdown.h"

#include "app/startup/Velmira.StartupJobs.h"
#include "core/base/Core.Exception.h"
#include "core/Core.Format.h"
#include "core/Core.TypesRegistry.h"

#include <algorithm>

TStartupShutdown::TStartupShutdown(std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<IMessenger> messenger,
                                   std::vector<std::shared_ptr<IStartupShutdownTask>> tasks,
                                   std::shared_ptr<TStartupJobs> jobs)
    : FErrorHandler(std::move(errorHandler)), FMessenger(std::move(messenger)), FTasks(std::move(tasks)),
      FJobs(std::move(jobs)) {}

void TStartupShutdown::Startup() {
  try {
    const std::span<const TStartupShutdownTask> table(StartupTasks);
    // Finishes before any job starts, so jobs and later tasks can build on it.
    Run(table.front());
    const std::vector<TStartupShutdownTask> beside = StartBeside(table.subspan(1));
    for (TStartupShutdownTask kind : table.subspan(1)) {
      // Already started as a job; running it here too would execute it twice.
      if (std::find(beside.begin(), beside.end(), kind) != beside.end())
        continue;
      for (const TBesideStartupJoin& join : BesideStartupJoins)
        if (join.FirstUser == kind)
          FJobs->Wait(join.Task);
      Run(kind);
    }
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::Startup, true);
  }
}

void TStartupShutdown::Shutdown() {
  // No start-up job may still be at work when the release tasks begin.
  FJobs->WaitAll();
  try {
    RunAll(ShutdownTasks);
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::Shutdown, false);
  }
}

// With two tasks of one kind the earlier in FTasks wins; with none the result is null, which
// callers must check.
std::shared_ptr<IStartupShutdownTask> TStartupShutdown::First(TStartupShutdownTask kind) const {
  for (const std::shared_ptr<IStartupShutdownTask>& task : FTasks)
    if (task->Task() == kind)
      return task;
  return nullptr;
}

std::vector<TStartupShutdownTask> TStartupShutdown::StartBeside(std::span<const TStartupShutdownTask> table) {
  std::vector<TStartupShutdownTask> started;
  for (TStartupShutdownTask kind : table) {
    const std::shared_ptr<IStartupShutdownTask> task = First(kind);
    // A kind without a task is passed over here and left out of the result, so Startup hands it to
    // Run, which throws.
    if (task && task->RunsBeside()) {
      FJobs->Start(task);
      started.push_back(kind);
    }
  }
  return started;
}

void TStartupShutdown::Run(TStartupShutdownTask kind) {
  const std::shared_ptr<IStartupShutdownTask> task = First(kind);
  if (!task)
    throw ENotImplementedError(Format("Task %s is not implemented", StartupShutdownTaskName(kind)));
  task->Execute();
  // Sent once Execute has returned, which is also the case after shut-down steps that failed, as
  // RunShutdownSteps catches the exception. Tasks started as jobs do not pass through here.
  FMessenger->SendMessage(this, std::make_unique<TStartupShutdownTaskExecutedMessage>(kind));
}

void TStartupShutdown::RunAll(std::span<const TStartupShutdownTask> table) {
  for (TStartupShutdownTask kind : table)
    Run(kind);
}

void RegisterStartupShutdownTypes() {
  TTypesRegistry::Add<IStartupShutdown, TStartupShutdown>();
  RegisterStartupJobsTypes();
}
