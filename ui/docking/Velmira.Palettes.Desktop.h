#pragma once
// The screens of the running session, as the palette layout places stored windows and bars.

#include "ui/docking/Velmira.Palettes.LayoutValues.h"

class TPalettesScreenDesktop : public IPaletteDesktop {
public:
  // Each screen's available geometry in device-independent pixels, primary screen first.
  std::vector<TScreen> Screens() const override;
};
