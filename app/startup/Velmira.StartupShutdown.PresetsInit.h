#pragma once
// The start-up task PresetsInit: loads the nine preset services through the presets facade, each from the
// installation's standard folder, then from the user's.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"

class TStartupShutdownPresetsInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPresets>;
  TStartupShutdownPresetsInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                  std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPresets> presets);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupPresetsInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<IPresets> FPresets;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPresetsInitTask".
void RegisterPresetsInitTypes();
