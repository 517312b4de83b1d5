#pragma once
// Layer > Lock all Layers in Group...: the locks of every layer in the active group through
// the lock dialog; offered while the active layer is a group.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TLockGroupedLayerCommand : public TLayerDialogMenuCommand {
public:
  using TLayerDialogMenuCommand::TLayerDialogMenuCommand;

protected:
  bool IsEnabled() override;
  TCommandName Command() const override { return TCommandName::LockGroupedLayer; }
  TCommandDialogClass Dialog() override;
};

} // namespace MenuCommands

void RegisterLockGroupedLayerMenuCommand();
