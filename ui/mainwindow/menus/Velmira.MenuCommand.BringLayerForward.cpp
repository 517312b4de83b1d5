/*
 * Offers the item while MayMoveUp allows it, then runs MoveLayer with the direction BringForward.
 * The layer's index is read as Run builds the parameter, not when the item is enabled.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.BringLayerForward.h"

#include "commands/Velmira.Command.MoveLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TBringLayerForwardCommand::IsEnabled() { return MayMoveUp(*FMenuStatus); }

TMenuCommandRun TBringLayerForwardCommand::Run() {
  return {TCommandName::MoveLayer, std::make_shared<TMoveLayerCommandParameter>(ActiveLayerIndex(), TMoveLayerDirection::BringForward)};
}

} // namespace MenuCommands

void RegisterBringLayerForwardMenuCommand() { RegisterMenuCommand<MenuCommands::TBringLayerForwardCommand>("TBringLayerForwardCommand"); }
