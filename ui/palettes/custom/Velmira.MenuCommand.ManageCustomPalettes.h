/*
 * Declares a menu command that is enabled while the menu status reports unlocked, and the function
 * that registers it. The Inject list names the three services in the order of the constructor's
 * parameters, so a change to one must be made in both.
 */
#pragma once
// Window > Custom Palettes...: the dialog that makes, renames and deletes custom palettes.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"

namespace MenuCommands {

class TManageCustomPalettesCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IManageCustomPalettesForm>;
  TManageCustomPalettesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                               std::shared_ptr<ICommandFactory> commandFactory,
                               std::shared_ptr<IManageCustomPalettesForm> form);

protected:
  bool IsEnabled() override { return FMenuStatus->IsUnlocked(); }
  void DoExecute() override;

private:
  std::shared_ptr<IManageCustomPalettesForm> FForm;
};

} // namespace MenuCommands

void RegisterManageCustomPalettesMenuCommand();
