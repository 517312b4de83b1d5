/*
 * Keeps the shared dialog helper for the derived items and runs their command with the dialog they
 * supply.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

TLayersHelperMenuCommand::TLayersHelperMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                   std::shared_ptr<ICommandFactory> commandFactory,
                                                   std::shared_ptr<TLayersDialogHelper> dialogHelper)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDialogHelper(std::move(dialogHelper)) {}

void TLayerDialogMenuCommand::DoExecute() {
  // Dialog() is called once here, so the dialog tested is the very one handed to the factory.
  if (const TCommandDialogClass dialog = Dialog())
    FCommandFactory->Execute(CommandNameToString(Command()), dialog);
}

} // namespace MenuCommands
