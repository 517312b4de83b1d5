#include "ui/mainwindow/menus/Velmira.MenuCommand.SendLayerToBack.h"

#include "commands/Velmira.Command.MoveLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TSendLayerToBackCommand::IsEnabled() { return MayMoveDown(*FMenuStatus); }

TMenuCommandRun TSendLayerToBackCommand::Run() {
  return {TCommandName::MoveLayer, std::make_shared<TMoveLayerCommandParameter>(ActiveLayerIndex(), TMoveLayerDirection::SendToBack)};
}

} // namespace MenuCommands

void RegisterSendLayerToBackMenuCommand() { RegisterMenuCommand<MenuCommands::TSendLayerToBackCommand>("TSendLayerToBackCommand"); }
