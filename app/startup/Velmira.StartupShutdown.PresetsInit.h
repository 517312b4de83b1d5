#pragma once
// The start-up task PresetsInit: loads the preset libraries, each from the installation's standard folder, then from
// the user's.

#include "app/standins/Velmira.StandIn.Presets.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

class TStartupShutdownPresetsInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, StandIn::IPresets, IPalettesLayoutLibrary>;
  TStartupShutdownPresetsInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                  std::shared_ptr<IPreferences> preferences,
                                  std::shared_ptr<StandIn::IPresets> presets,
                                  std::shared_ptr<IPalettesLayoutLibrary> palettesLayouts);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupPresetsInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<StandIn::IPresets> FPresets;
  std::shared_ptr<IPalettesLayoutLibrary> FPalettesLayouts;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPresetsInitTask".
void RegisterPresetsInitTypes();
