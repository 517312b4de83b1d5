#pragma once
// Layer > Layer Properties...: the properties dialog of the active layer, or of the active group.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TLayerPropertiesCommand : public TLayerDialogMenuCommand {
public:
  using TLayerDialogMenuCommand::TLayerDialogMenuCommand;

protected:
  bool IsEnabled() override;
  TCommandName Command() const override { return TCommandName::SetLayerProperties; }
  TCommandDialogClass Dialog() override;
};

} // namespace MenuCommands

void RegisterLayerPropertiesMenuCommand();
