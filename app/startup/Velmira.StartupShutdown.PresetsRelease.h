#pragma once
// The shut-down task PresetsRelease: saves the preferences, the colour set and the user's document size presets, and
// releases the brush library.

#include "app/standins/Velmira.StandIn.Presets.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"

class TStartupShutdownPresetsReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, StandIn::IPresets>;
  TStartupShutdownPresetsReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<StandIn::IPresets> presets);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPresetsRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<StandIn::IPresets> FPresets;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPresetsReleaseTask".
void RegisterPresetsReleaseTypes();
