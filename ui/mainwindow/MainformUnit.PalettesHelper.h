#pragma once
// Lays the palettes out in the main window when it starts and keeps their layout when it
// closes. A stored layout is checked as a whole before any of it is applied: a damaged one
// gives way to the standard layout, so that the window never opens half arranged.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/mainwindow/MainformUnit.Services.h"

#include <memory>

class TPalettesHelper : public IMainFormPalettesHelper {
public:
  // The standard palette layout of the installation.
  static const QUuid StandardLayoutId;

  using Inject = TInject<IPalettes, IPalettesLayoutLibrary, IPreferences>;
  TPalettesHelper(std::shared_ptr<IPalettes> palettes, std::shared_ptr<IPalettesLayoutLibrary> palettesLayout,
                  std::shared_ptr<IPreferences> preferences);

  // Attaches the registry to the areas and applies the active layout, or the standard one when
  // none is stored or the stored one is damaged.
  void Initialize(TOVTPropertyBarArea& barArea, TOVTDockArea& dockArea) override;
  // Keeps the current layout as the active data when the preference SavePalettesLayout is on.
  void Release() override;

private:
  TSessionValues LayoutToApply();

  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<IPalettesLayoutLibrary> FPalettesLayout;
  std::shared_ptr<IPreferences> FPreferences;
};

void RegisterPalettesHelperTypes();
