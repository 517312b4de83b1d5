/*
 * Requests the conversion of the active text layer through the RasterizeLayer command.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.RasterizeLayer.h"

#include "commands/Velmira.Command.RasterizeLayer.h"

namespace MenuCommands {

// Only text layers qualify, and the layer is examined only while the menus are unlocked.
bool TRasterizeLayerCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->IsLayerText(); }

TMenuCommandRun TRasterizeLayerCommand::Run() {
  // The layer index is taken when Run is called.
  return {TCommandName::RasterizeLayer, std::make_shared<TRasterizeLayerCommandParameter>(ActiveLayerIndex())};
}

} // namespace MenuCommands

void RegisterRasterizeLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TRasterizeLayerCommand>("TRasterizeLayerCommand"); }
