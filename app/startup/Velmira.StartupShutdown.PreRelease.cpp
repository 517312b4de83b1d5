/*
 * Releases the recovery service at shut-down, undoing the Initialize call that the PostInit task
 * makes at the end of its steps. The service is injected through the constructor and held until
 * the task is destroyed.
 */
#include "app/startup/Velmira.StartupShutdown.PreRelease.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownPreReleaseTask::TStartupShutdownPreReleaseTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IRecoveryInformation> recoveryInformation)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FRecoveryInformation(std::move(recoveryInformation)) {}

TStartupShutdownTask TStartupShutdownPreReleaseTask::Task() const { return TStartupShutdownTask::PreRelease; }

void TStartupShutdownPreReleaseTask::Execute() {
  // An exception from Release is reported by the wrapper under this phase's own code, and the
  // remaining shut-down tasks still run.
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownPreRelease, [this] { FRecoveryInformation->Release(); });
}

void RegisterPreReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPreReleaseTask>(
      QStringLiteral("TStartupShutdownPreReleaseTask"));
}
