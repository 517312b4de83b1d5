#pragma once
// The shut-down task PluginRelease: unloads every plug-in library.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"

class TStartupShutdownPluginReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPluginHost>;
  TStartupShutdownPluginReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                    std::shared_ptr<IPreferences> preferences,
                                    std::shared_ptr<IPluginHost> pluginHost);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPluginRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IPluginHost> FPluginHost;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPluginReleaseTask".
void RegisterPluginReleaseTypes();
