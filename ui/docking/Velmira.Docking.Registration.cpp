/*
 * Forwards to the two palette registrations, guard types before registry types.
 */
#include "ui/docking/Velmira.Docking.Registration.h"

#include "ui/docking/Velmira.Palettes.Guard.h"
#include "ui/docking/Velmira.Palettes.h"

void RegisterDockingTypes() {
  RegisterPalettesGuardTypes();
  RegisterPaletteRegistryTypes();
}
