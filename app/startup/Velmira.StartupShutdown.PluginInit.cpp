/*
 * Brings up the plug-in host and fills its registry in a fixed order: the host itself, then the
 * internal plug-ins, then the libraries on disk. An exception at one stage leaves the later ones
 * undone.
 */
#include "app/startup/Velmira.StartupShutdown.PluginInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"
#include "plugins/Core.Plugin.h"

TStartupShutdownPluginInitTask::TStartupShutdownPluginInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPluginHost> pluginHost,
    std::vector<std::shared_ptr<IPluginHostInternalPlugin>> internalPlugins)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPluginHost(std::move(pluginHost)),
      FInternalPlugins(std::move(internalPlugins)) {}

TStartupShutdownTask TStartupShutdownPluginInitTask::Task() const { return TStartupShutdownTask::PluginInit; }

void TStartupShutdownPluginInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPluginInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Plugins"));
    FPluginHost->Initialize();
    // The interface is asked for after Initialize and checked before the loop, which dereferences
    // it for each internal plug-in's Register call.
    TPluginInterface* pluginInterface = FPluginHost->GetInterface();
    if (!pluginInterface)
      throw EInvalidOperation(QStringLiteral("The plug-in host has no plug-in interface"));
    // With no internal plug-ins the loop does nothing and the start-up goes on.
    for (const std::shared_ptr<IPluginHostInternalPlugin>& plugin : FInternalPlugins)
      plugin->Register(pluginInterface->Registry());
    // The flag beside each path tells whether it must load: true for the filter library, false for
    // the plug-ins folder.
    FPluginHost->RegisterPlugins(GetPluginCachePath(), {{GetFilterLibraryFileName(), true}, {GetPluginsPath(), false}});
  });
}

void RegisterPluginInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPluginInitTask>(
      QStringLiteral("TStartupShutdownPluginInitTask"));
}
