/*
 * Offers duplication for an active layer of whatever kind, groups included, and supplies the
 * command name and dialog class that the base class works with.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DuplicateLayer.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

bool TDuplicateLayerCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasLayer() && HasDialog(); }

TCommandDialogClass TDuplicateLayerCommand::Dialog() { return FDialogHelper->LayerDialog(TLayerDialogKind::DuplicateLayer); }

} // namespace MenuCommands

void RegisterDuplicateLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TDuplicateLayerCommand>("TDuplicateLayerCommand"); }
