#pragma once
// The shut-down task PresetsRelease: saves the preferences, the colour set and the user's document size presets, and
// releases the brush library.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"

class TStartupShutdownPresetsReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPresets>;
  TStartupShutdownPresetsReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<IPresets> presets);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPresetsRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IPresets> FPresets;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPresetsReleaseTask".
void RegisterPresetsReleaseTypes();
