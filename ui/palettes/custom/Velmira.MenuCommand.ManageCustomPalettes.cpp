/*
 * Provides the menu command that opens the manage dialog, passing the call through the command
 * factory.
 */
#include "ui/palettes/custom/Velmira.MenuCommand.ManageCustomPalettes.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TManageCustomPalettesCommand::TManageCustomPalettesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                           std::shared_ptr<ICommandFactory> commandFactory,
                                                           std::shared_ptr<IManageCustomPalettesForm> form)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FForm(std::move(form)) {}

void TManageCustomPalettesCommand::DoExecute() {
  // The lambda reaches FForm through this, so the command must still exist when the factory runs
  // it.
  FCommandFactory->Execute(false, [this] { FForm->Show(); });
}

} // namespace MenuCommands

void RegisterManageCustomPalettesMenuCommand() {
  // The name tells this command apart from others registered for IMenuCommand.
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TManageCustomPalettesCommand>(
      QStringLiteral("TManageCustomPalettesCommand"))
      .AsSingleton();
}
