/*
 * Supplies the menu rule and the command request for a vertical flip, using the same MirrorLayer
 * command as the horizontal one with a different mirror kind.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorLayerVertical.h"

#include "commands/Velmira.Command.MirrorLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TMirrorLayerVerticalCommand::IsEnabled() { return IsEditablePixelLayer(*FMenuStatus); }

TMenuCommandRun TMirrorLayerVerticalCommand::Run() {
  // Reads the active layer index when Run is called, so a later change of layer does not alter
  // this request.
  return {TCommandName::MirrorLayer, std::make_shared<TMirrorLayerCommandParameter>(ActiveLayerIndex(), TBitmapMirrorKind::Vertical)};
}

} // namespace MenuCommands

void RegisterMirrorLayerVerticalMenuCommand() { RegisterMenuCommand<MenuCommands::TMirrorLayerVerticalCommand>("TMirrorLayerVerticalCommand"); }
