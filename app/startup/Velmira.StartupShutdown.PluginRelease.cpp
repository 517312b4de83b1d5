/*
 * Releases the plug-in host at shut-down, as the counterpart of the PluginInit task, which
 * initialises it and registers the plug-ins. The task keeps a shared pointer to the host, so the
 * host object is still there when Execute runs.
 */
#include "app/startup/Velmira.StartupShutdown.PluginRelease.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownPluginReleaseTask::TStartupShutdownPluginReleaseTask(std::shared_ptr<IMessenger> messenger,
                                                                     std::shared_ptr<IErrorHandler> errorHandler,
                                                                     std::shared_ptr<IPreferences> preferences,
                                                                     std::shared_ptr<IPluginHost> pluginHost)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPluginHost(std::move(pluginHost)) {}

TStartupShutdownTask TStartupShutdownPluginReleaseTask::Task() const { return TStartupShutdownTask::PluginRelease; }

void TStartupShutdownPluginReleaseTask::Execute() {
  // The single call is still wrapped in RunShutdownSteps, so that an exception from it is reported
  // and does not stop the tasks that follow.
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownPluginRelease, [this] { FPluginHost->Release(); });
}

void RegisterPluginReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPluginReleaseTask>(
      QStringLiteral("TStartupShutdownPluginReleaseTask"));
}
