#pragma once
// What the user does to custom palettes, each one exchange with the user: asks through the
// add-command dialog and the message boxes, makes palettes through the factory and registers,
// renames and removes them through the palette registry.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

class TManageCustomPalettesHelper : public IManageCustomPalettesHelper {
public:
  using Inject = TInject<IPalettes, ICustomPalettesFactory, IAddCustomPaletteForm, ILocalization, IDialogs>;
  TManageCustomPalettesHelper(std::shared_ptr<IPalettes> palettes, std::shared_ptr<ICustomPalettesFactory> factory,
                              std::shared_ptr<IAddCustomPaletteForm> addCustomPalette,
                              std::shared_ptr<ILocalization> localization, std::shared_ptr<IDialogs> dialogs);

  bool NewPalette() override;
  bool RenamePalette(ICustomPalette& palette) override;
  bool DeletePalette(ICustomPalette& palette) override;
  bool AddCommand(ICustomPalette& palette) override;
  bool AddCommand(TCustomPaletteAction action) override;
  bool RemoveCommand(ICustomPalette& palette) override;

  // True unless a palette of the registry (the built-in ones and the one being renamed
  // included) has that title, comparing the letters A to Z without regard to case.
  bool IsNameFree(const QString& name) const;
  // The first free "Custom palette %d" for 1 to 999; the one for 999 when all are taken.
  QString NewPaletteName() const;

private:
  QString Text(const char* english) const;
  void AddNewPalette(const TCustomPaletteCommand& command);

  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<ICustomPalettesFactory> FCustomPalettesFactory;
  std::shared_ptr<IAddCustomPaletteForm> FAddCustomPalette;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDialogs> FDialogs;
};

void RegisterManageCustomPalettesHelperTypes();
