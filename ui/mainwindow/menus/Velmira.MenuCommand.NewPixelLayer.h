#pragma once
// Layer > New > New Layer...: a new pixel layer through the new-layer dialog.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TNewPixelLayerCommand : public TLayerDialogMenuCommand {
public:
  using TLayerDialogMenuCommand::TLayerDialogMenuCommand;

protected:
  bool IsEnabled() override;
  TCommandName Command() const override { return TCommandName::NewLayer; }
  TCommandDialogClass Dialog() override;
};

} // namespace MenuCommands

void RegisterNewPixelLayerMenuCommand();
