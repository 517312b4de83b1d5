/*
 * Performs the last clean-up of the shut-down as one guarded group of steps. Execute hands them to
 * RunShutdownSteps with the error code ShutdownDefaultRelease. The preferences come from the base
 * class, while the resources and the clipboard are held here.
 */
#include "app/startup/Velmira.StartupShutdown.DefaultRelease.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownDefaultReleaseTask::TStartupShutdownDefaultReleaseTask(std::shared_ptr<IMessenger> messenger,
                                                                       std::shared_ptr<IErrorHandler> errorHandler,
                                                                       std::shared_ptr<IPreferences> preferences,
                                                                       std::shared_ptr<IStandardResources> resources,
                                                                       std::shared_ptr<IClipboard> clipboard)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FResources(std::move(resources)), FClipboard(std::move(clipboard)) {}

TStartupShutdownTask TStartupShutdownDefaultReleaseTask::Task() const { return TStartupShutdownTask::DefaultRelease; }

void TStartupShutdownDefaultReleaseTask::Execute() {
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownDefaultRelease, [this] {
    // Saving comes first, so a failure while clearing the clipboard or releasing the resources
    // cannot prevent it. An exception here skips the two steps below.
    SavePreferences(*FPreferences);
    FClipboard->ClearData();
    FResources->Release();
  });
}

void RegisterDefaultReleaseTypes() {
  // Registered under its own name, beside the other tasks that share this interface.
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownDefaultReleaseTask>(
      QStringLiteral("TStartupShutdownDefaultReleaseTask"));
}
