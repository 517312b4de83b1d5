/*
 * Offers the merge for an open document with several layers and sends the active layer's index.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.MergeVisibleLayer.h"

#include "commands/Velmira.Command.MergeVisibleLayer.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

// The active layer must itself be visible, since the others merge into it.
bool TMergeVisibleLayerCommand::IsEnabled() { return DocumentOpen() && FMenuStatus->DocumentData()->Layer().Count() > 1 && FMenuStatus->IsLayerVisible(); }

TMenuCommandRun TMergeVisibleLayerCommand::Run() {
  return {TCommandName::MergeVisibleLayer, std::make_shared<TMergeVisibleLayerCommandParameter>(ActiveLayerIndex())};
}

} // namespace MenuCommands

void RegisterMergeVisibleLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TMergeVisibleLayerCommand>("TMergeVisibleLayerCommand"); }
