/*
 * Offers ungrouping when the shared layer rule finds a group with layers, and runs the command on
 * the active layer.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.UngroupLayers.h"

#include "commands/Velmira.Command.UngroupLayers.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TUngroupLayersCommand::IsEnabled() { return IsGroupWithLayers(*FMenuStatus); }

TMenuCommandRun TUngroupLayersCommand::Run() {
  // The group is passed by its index, taken when the command is built.
  return {TCommandName::UngroupLayers, std::make_shared<TUngroupLayersCommandParameter>(ActiveLayerIndex())};
}

} // namespace MenuCommands

void RegisterUngroupLayersMenuCommand() { RegisterMenuCommand<MenuCommands::TUngroupLayersCommand>("TUngroupLayersCommand"); }
