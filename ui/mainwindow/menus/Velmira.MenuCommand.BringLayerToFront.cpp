/*
 * Offers the item under the same MayMoveUp rule as Bring Forward and runs the same MoveLayer
 * command on the active layer's index; the direction BringToFront is what sets it apart.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.BringLayerToFront.h"

#include "commands/Velmira.Command.MoveLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TBringLayerToFrontCommand::IsEnabled() { return MayMoveUp(*FMenuStatus); }

TMenuCommandRun TBringLayerToFrontCommand::Run() {
  return {TCommandName::MoveLayer, std::make_shared<TMoveLayerCommandParameter>(ActiveLayerIndex(), TMoveLayerDirection::BringToFront)};
}

} // namespace MenuCommands

void RegisterBringLayerToFrontMenuCommand() { RegisterMenuCommand<MenuCommands::TBringLayerToFrontCommand>("TBringLayerToFrontCommand"); }
