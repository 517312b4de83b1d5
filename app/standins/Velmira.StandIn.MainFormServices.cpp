/*
 * Registers the idle keyboard shortcuts as a singleton behind their interface.
 */
#include "app/standins/Velmira.StandIn.MainFormServices.h"

#include "core/Core.TypesRegistry.h"

void RegisterStandInMainFormServicesTypes() {
  using namespace StandIn;
  TTypesRegistry::Add<IMainFormKeyboardShortcuts, TStandInMainFormKeyboardShortcuts>().AsSingleton();
}
