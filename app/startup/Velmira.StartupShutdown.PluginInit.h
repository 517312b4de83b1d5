#pragma once
// The start-up task PluginInit: initialises the plug-in host, lets the program's own format
// plug-ins join its registry, and registers the filter library, which must load, and the
// plug-ins folder, whose failures are passed over.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"

#include <vector>

class TStartupShutdownPluginInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPluginHost, TAll<IPluginHostInternalPlugin>>;
  TStartupShutdownPluginInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                 std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPluginHost> pluginHost,
                                 std::vector<std::shared_ptr<IPluginHostInternalPlugin>> internalPlugins);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Plugins"; a failure is reported as StartupPluginInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<IPluginHost> FPluginHost;
  std::vector<std::shared_ptr<IPluginHostInternalPlugin>> FInternalPlugins;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPluginInitTask".
void RegisterPluginInitTypes();
