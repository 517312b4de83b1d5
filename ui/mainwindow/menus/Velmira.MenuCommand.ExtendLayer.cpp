/*
 * Offers to grow an editable pixel layer that does not yet cover the document, passing the layer
 * by its index.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ExtendLayer.h"

#include "commands/Velmira.Command.ExtendLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

// The editable-layer check comes first because the coverage test dereferences the layer.
bool TExtendLayerCommand::IsEnabled() { return IsEditablePixelLayer(*FMenuStatus) && !CoversDocument(*FMenuStatus->DocumentData(), *FMenuStatus->Layer()); }

TMenuCommandRun TExtendLayerCommand::Run() {
  return {TCommandName::ExtendLayer, std::make_shared<TExtendLayerCommandParameter>(ActiveLayerIndex())};
}

} // namespace MenuCommands

void RegisterExtendLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TExtendLayerCommand>("TExtendLayerCommand"); }
