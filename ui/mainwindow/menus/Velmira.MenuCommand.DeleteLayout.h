#pragma once
// Window > Arrange Palettes > Delete Layout...: deletes a layout the user picks among those
// that are not read-only.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "ui/mainwindow/dialogs/DeletePalettesLayoutFormUnit.h"

namespace MenuCommands {

class TDeleteLayoutCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IPalettesLayoutLibrary, ILocalization>;
  TDeleteLayoutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<IPalettesLayoutLibrary> library, std::shared_ptr<ILocalization> localization);
  // For tests: the dialog made by form instead.
  TDeleteLayoutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<IPalettesLayoutLibrary> library, TDeletePalettesLayoutFormClass form);

  // Whether the library holds a layout that is not read-only.
  static bool HasDeletableLayout(const IPalettesLayoutLibrary& library);

protected:
  bool IsEnabled() override { return FMenuStatus->IsUnlocked() && HasDeletableLayout(*FLibrary); }
  void DoExecute() override;

private:
  std::shared_ptr<IPalettesLayoutLibrary> FLibrary;
  TDeletePalettesLayoutFormClass FForm;
};

} // namespace MenuCommands

void RegisterDeleteLayoutMenuCommand();
