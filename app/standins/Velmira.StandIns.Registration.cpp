#include "app/standins/Velmira.StandIns.Registration.h"

#include "app/standins/Velmira.StandIn.PresetSelector.h"
#include "app/standins/Velmira.StandIn.Updater.h"
#include "app/standins/Velmira.StandIn.UserInterface.h"

void RegisterStandInsTypes() {
  // Until the product updates are built.
  RegisterStandInUpdaterTypes();
  // Until the custom palettes are built.
  RegisterStandInUserInterfaceTypes();
  // Until the preset manager is built.
  RegisterStandInPresetSelectorTypes();
}
