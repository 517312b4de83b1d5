#include "app/startup/Velmira.StartupShutdown.h"

#include "core/base/Core.Exception.h"
#include "core/Core.Format.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdown::TStartupShutdown(std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<IMessenger> messenger,
                                   std::vector<std::shared_ptr<IStartupShutdownTask>> tasks)
    : FErrorHandler(std::move(errorHandler)), FMessenger(std::move(messenger)), FTasks(std::move(tasks)) {}

void TStartupShutdown::Startup() {
  try {
    RunAll(StartupTasks);
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::Startup, true);
  }
}

void TStartupShutdown::Shutdown() {
  try {
    RunAll(ShutdownTasks);
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::Shutdown, false);
  }
}

void TStartupShutdown::Run(TStartupShutdownTask kind) {
  IStartupShutdownTask* found = nullptr;
  for (const std::shared_ptr<IStartupShutdownTask>& task : FTasks)
    if (task->Task() == kind) {
      found = task.get();
      break;
    }
  if (!found)
    throw ENotImplementedError(Format("Task %s is not implemented", StartupShutdownTaskName(kind)));
  found->Execute();
  FMessenger->SendMessage(this, std::make_unique<TStartupShutdownTaskExecutedMessage>(kind));
}

void TStartupShutdown::RunAll(std::span<const TStartupShutdownTask> table) {
  for (TStartupShutdownTask kind : table)
    Run(kind);
}

void RegisterStartupShutdownTypes() { TTypesRegistry::Add<IStartupShutdown, TStartupShutdown>(); }
