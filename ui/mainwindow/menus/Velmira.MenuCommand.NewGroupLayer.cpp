/*
 * Creates a group through the NewLayer command; the dialog kind chosen here is what asks for a
 * group.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewGroupLayer.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

// HasDialog is asked last, only with unlocked menus and an open document.
bool TNewGroupLayerCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && HasDialog(); }

TCommandDialogClass TNewGroupLayerCommand::Dialog() { return FDialogHelper->LayerDialog(TLayerDialogKind::NewGroupLayer); }

} // namespace MenuCommands

void RegisterNewGroupLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TNewGroupLayerCommand>("TNewGroupLayerCommand"); }
