/*
 * Offers flattening for an open document and describes the run as a command name with its
 * parameter.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.FlattenLayer.h"

#include "commands/Velmira.Command.FlattenLayer.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

// DocumentOpen() guards the dereference; a single layer leaves nothing to merge.
bool TFlattenLayerCommand::IsEnabled() { return DocumentOpen() && FMenuStatus->DocumentData()->Layer().Count() > 1; }

TMenuCommandRun TFlattenLayerCommand::Run() {
  return {TCommandName::FlattenLayer, std::make_shared<TFlattenLayerCommandParameter>()};
}

} // namespace MenuCommands

void RegisterFlattenLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TFlattenLayerCommand>("TFlattenLayerCommand"); }
