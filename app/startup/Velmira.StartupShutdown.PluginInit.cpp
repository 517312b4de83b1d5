#include "app/startup/Velmira.StartupShutdown.PluginInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownPluginInitTask::TStartupShutdownPluginInitTask(std::shared_ptr<IMessenger> messenger,
                                                               std::shared_ptr<IErrorHandler> errorHandler,
                                                               std::shared_ptr<IPreferences> preferences,
                                                               std::shared_ptr<StandIn::IPluginHost> pluginHost)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPluginHost(std::move(pluginHost)) {}

TStartupShutdownTask TStartupShutdownPluginInitTask::Task() const { return TStartupShutdownTask::PluginInit; }

void TStartupShutdownPluginInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPluginInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Plugins"));
    FPluginHost->Initialize();
    FPluginHost->RegisterPlugins(GetPluginCachePath(), {{GetFilterLibraryFileName(), true}, {GetPluginsPath(), false}});
  });
}

void RegisterPluginInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPluginInitTask>(
      QStringLiteral("TStartupShutdownPluginInitTask"));
}
