#pragma once
// The shut-down task PluginRelease: unloads every plug-in library.

#include "app/standins/Velmira.StandIn.PluginHost.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"

class TStartupShutdownPluginReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, StandIn::IPluginHost>;
  TStartupShutdownPluginReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                    std::shared_ptr<IPreferences> preferences,
                                    std::shared_ptr<StandIn::IPluginHost> pluginHost);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPluginRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<StandIn::IPluginHost> FPluginHost;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPluginReleaseTask".
void RegisterPluginReleaseTypes();
