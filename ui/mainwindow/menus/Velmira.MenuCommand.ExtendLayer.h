#pragma once
// Layer > Expand Layer: grows the active layer to cover the whole document.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TExtendLayerCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterExtendLayerMenuCommand();
