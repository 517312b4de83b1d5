/*
 * Runs the question and the deletion inside one callback given to the command factory, so the
 * DeleteLayer command follows only on consent.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DeleteLayer.h"

#include "commands/Velmira.Command.DeleteLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

bool TDeleteLayerCommand::IsEnabled() { return MayDeleteLayer(*FMenuStatus); }

void TDeleteLayerCommand::DoExecute() {
  // Captured before the action starts, so the question and the deletion concern the same document
  // even if another becomes active.
  std::shared_ptr<IDocument> document = FMenuStatus->Documents()->GetActive();
  FCommandFactory->Execute(false, [this, document] {
    bool deleteGrouped = false;
    if (!FDialogHelper->DeleteLayer(document, deleteGrouped))
      return;
    // This runs inside the outer action, which blocks user interaction, so the command must ignore
    // that block.
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::DeleteLayer),
                             std::make_shared<TDeleteLayerCommandParameter>(document, deleteGrouped),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

} // namespace MenuCommands

void RegisterDeleteLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TDeleteLayerCommand>("TDeleteLayerCommand"); }
