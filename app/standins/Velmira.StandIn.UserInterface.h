#pragma once
// A stand-in for the custom palettes, until they exist: no custom palette is made.

#include "core/contracts/Velmira.Interfaces.Palettes.h"

namespace StandIn {

class TStandInCustomPalettesFactory : public ICustomPalettesFactory {
public:
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override;
};

} // namespace StandIn

void RegisterStandInUserInterfaceTypes();
