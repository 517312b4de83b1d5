#include "ui/mainwindow/menus/Velmira.MenuCommand.SendLayerBackward.h"

#include "commands/Velmira.Command.MoveLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TSendLayerBackwardCommand::IsEnabled() { return MayMoveDown(*FMenuStatus); }

TMenuCommandRun TSendLayerBackwardCommand::Run() {
  return {TCommandName::MoveLayer, std::make_shared<TMoveLayerCommandParameter>(ActiveLayerIndex(), TMoveLayerDirection::SendBackward)};
}

} // namespace MenuCommands

void RegisterSendLayerBackwardMenuCommand() { RegisterMenuCommand<MenuCommands::TSendLayerBackwardCommand>("TSendLayerBackwardCommand"); }
