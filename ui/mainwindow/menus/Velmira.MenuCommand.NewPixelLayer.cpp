/*
 * Creates a pixel layer through the NewLayer command; the dialog kind chosen here is what asks for
 * pixels.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewPixelLayer.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

// HasDialog is asked last, only with unlocked menus and an open document.
bool TNewPixelLayerCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && HasDialog(); }

TCommandDialogClass TNewPixelLayerCommand::Dialog() { return FDialogHelper->LayerDialog(TLayerDialogKind::NewPixelLayer); }

} // namespace MenuCommands

void RegisterNewPixelLayerMenuCommand() { RegisterMenuCommand<MenuCommands::TNewPixelLayerCommand>("TNewPixelLayerCommand"); }
