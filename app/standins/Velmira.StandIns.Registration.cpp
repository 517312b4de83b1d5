#include "app/standins/Velmira.StandIns.Registration.h"

#include "app/standins/Velmira.StandIn.PresetSelector.h"
#include "app/standins/Velmira.StandIn.Updater.h"

void RegisterStandInsTypes() {
  // Until the product updates are built.
  RegisterStandInUpdaterTypes();
  // Until the preset manager is built.
  RegisterStandInPresetSelectorTypes();
}
