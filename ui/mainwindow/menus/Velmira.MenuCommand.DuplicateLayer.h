#pragma once
// Layer > Duplicate Layer...: a copy of the active layer through the duplicate dialog.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TDuplicateLayerCommand : public TLayerDialogMenuCommand {
public:
  using TLayerDialogMenuCommand::TLayerDialogMenuCommand;

protected:
  bool IsEnabled() override;
  TCommandName Command() const override { return TCommandName::DuplicateLayer; }
  TCommandDialogClass Dialog() override;
};

} // namespace MenuCommands

void RegisterDuplicateLayerMenuCommand();
