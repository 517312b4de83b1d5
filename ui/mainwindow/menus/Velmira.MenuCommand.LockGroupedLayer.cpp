/*
 * Supplies the lock dialog for the active group and the test for offering it.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.LockGroupedLayer.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

bool TLockGroupedLayerCommand::IsEnabled() {
  // HasDialog() asks the helper for the dialog, so the cheaper status checks come first.
  return FMenuStatus->IsUnlocked() && FMenuStatus->IsLayerGroup() && HasDialog();
}

TCommandDialogClass TLockGroupedLayerCommand::Dialog() {
  return FDialogHelper->LayerDialog(TLayerDialogKind::LockGroupedLayer);
}

} // namespace MenuCommands

void RegisterLockGroupedLayerMenuCommand() {
  RegisterMenuCommand<MenuCommands::TLockGroupedLayerCommand>("TLockGroupedLayerCommand");
}
