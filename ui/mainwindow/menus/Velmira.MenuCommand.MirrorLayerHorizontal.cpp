/*
 * Supplies the menu rule and the command request for a horizontal flip; Run only describes the
 * MirrorLayer command and does not touch pixels itself.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorLayerHorizontal.h"

#include "commands/Velmira.Command.MirrorLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

namespace MenuCommands {

bool TMirrorLayerHorizontalCommand::IsEnabled() { return IsEditablePixelLayer(*FMenuStatus); }

TMenuCommandRun TMirrorLayerHorizontalCommand::Run() {
  // The index is read on each call to Run, so the parameter names the layer active at that moment.
  return {TCommandName::MirrorLayer, std::make_shared<TMirrorLayerCommandParameter>(ActiveLayerIndex(), TBitmapMirrorKind::Horizontal)};
}

} // namespace MenuCommands

void RegisterMirrorLayerHorizontalMenuCommand() { RegisterMenuCommand<MenuCommands::TMirrorLayerHorizontalCommand>("TMirrorLayerHorizontalCommand"); }
