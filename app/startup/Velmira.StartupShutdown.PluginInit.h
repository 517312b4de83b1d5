#pragma once
// The start-up task PluginInit: initialises the plug-in host and registers the filter library, which must load, and the
// plug-ins folder, whose failures are passed over.

#include "app/standins/Velmira.StandIn.PluginHost.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"

class TStartupShutdownPluginInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, StandIn::IPluginHost>;
  TStartupShutdownPluginInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                 std::shared_ptr<IPreferences> preferences,
                                 std::shared_ptr<StandIn::IPluginHost> pluginHost);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Plugins"; a failure is reported as StartupPluginInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<StandIn::IPluginHost> FPluginHost;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPluginInitTask".
void RegisterPluginInitTypes();
