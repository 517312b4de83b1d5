#pragma once
// Makes the quick-access frame that the palette registry gives the property-bar area.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

class TQuickAccessPaletteFactory : public IQuickAccessPaletteFactory {
public:
  explicit TQuickAccessPaletteFactory(TContainer& container) : FContainer(container) {}
  // A new TFeedbackQuickAccessFrame without owner.
  std::unique_ptr<TOVTDockFrame> CreateIt() override;

private:
  TContainer& FContainer;
};

void RegisterQuickAccessPaletteFactoryTypes();
