/*
 * Supplies the properties dialog for the active layer and the test for offering it.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerProperties.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

// HasDialog() stays last: it calls Dialog(), which passes the active layer on, so HasLayer() must
// have passed.
bool TLayerPropertiesCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasLayer() && !FMenuStatus->IsLayerBackground() && HasDialog(); }

TCommandDialogClass TLayerPropertiesCommand::Dialog() { return FDialogHelper->LayerPropertiesDialog(FMenuStatus->Layer()); }

} // namespace MenuCommands

void RegisterLayerPropertiesMenuCommand() { RegisterMenuCommand<MenuCommands::TLayerPropertiesCommand>("TLayerPropertiesCommand"); }
