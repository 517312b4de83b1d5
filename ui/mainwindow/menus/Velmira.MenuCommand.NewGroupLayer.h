#pragma once
// Layer > New > New Layer Group...: a new group through the new-group dialog.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TNewGroupLayerCommand : public TLayerDialogMenuCommand {
public:
  using TLayerDialogMenuCommand::TLayerDialogMenuCommand;

protected:
  bool IsEnabled() override;
  TCommandName Command() const override { return TCommandName::NewLayer; }
  TCommandDialogClass Dialog() override;
};

} // namespace MenuCommands

void RegisterNewGroupLayerMenuCommand();
