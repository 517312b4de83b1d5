#include "app/standins/Velmira.StandIns.Registration.h"

#include "app/standins/Velmira.StandIn.Updater.h"

void RegisterStandInsTypes() {
  // Until the product updates are built.
  RegisterStandInUpdaterTypes();
}
