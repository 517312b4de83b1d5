/*
 * Leaves the merge condition to the shared layer rules and describes the run.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.MergeLayerDown.h"

#include "commands/Velmira.Command.MergeLayerDown.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TMergeLayerDownCommand::IsEnabled() { return MayMergeDown(*FMenuStatus); }

TMenuCommandRun TMergeLayerDownCommand::Run() {
  // A group and a plain layer send the same parameter, the active index; the command gets no
  // separate flag for groups.
  return {TCommandName::MergeLayerDown, std::make_shared<TMergeLayerDownCommandParameter>(ActiveLayerIndex())};
}

} // namespace MenuCommands

void RegisterMergeLayerDownMenuCommand() { RegisterMenuCommand<MenuCommands::TMergeLayerDownCommand>("TMergeLayerDownCommand"); }
