/*
 * Initialises the tools during start-up, as two steps inside RunStartupSteps: the status text,
 * then the call to ITools.
 */
#include "app/startup/Velmira.StartupShutdown.ToolsInit.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownToolsInitTask::TStartupShutdownToolsInitTask(std::shared_ptr<IMessenger> messenger,
                                                             std::shared_ptr<IErrorHandler> errorHandler,
                                                             std::shared_ptr<IPreferences> preferences,
                                                             std::shared_ptr<ITools> tools)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FTools(std::move(tools)) {}

// TStartupShutdown finds a task by comparing this value with the kind it looks for and takes the
// first match, so no other registered task may return the same one.
TStartupShutdownTask TStartupShutdownToolsInitTask::Task() const { return TStartupShutdownTask::ToolsInit; }

void TStartupShutdownToolsInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupToolsInit, [this] {
    // The status goes out before the work, so it has been sent by the time the tools begin to
    // initialise.
    UpdateStatus(QStringLiteral("Initializing Tools"));
    FTools->Initialize();
  });
}

void RegisterToolsInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownToolsInitTask>(
      QStringLiteral("TStartupShutdownToolsInitTask"));
}
