#include "app/standins/Velmira.StandIns.Registration.h"

#include "app/standins/Velmira.StandIn.PresetSelector.h"

void RegisterStandInsTypes() {
  // Until the preset manager is built.
  RegisterStandInPresetSelectorTypes();
}
