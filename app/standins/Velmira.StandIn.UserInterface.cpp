/*
 * Supplies an empty list of custom palettes, so that a caller can go through the result as usual
 * and finds nothing to add.
 */
#include "app/standins/Velmira.StandIn.UserInterface.h"

#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.DockFrame.h"

namespace StandIn {

// The vector owns its frames, so destroying it needs the complete TOVTDockFrame type; hence the
// include of the dock frame's header.
std::vector<std::unique_ptr<TOVTDockFrame>> TStandInCustomPalettesFactory::CreateAll() { return {}; }

} // namespace StandIn

void RegisterStandInUserInterfaceTypes() {
  TTypesRegistry::Add<ICustomPalettesFactory, StandIn::TStandInCustomPalettesFactory>().AsSingleton();
}
