#pragma once
// Layer > Send Backward: moves the active layer, or group with its layers, in the stack.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TSendLayerBackwardCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterSendLayerBackwardMenuCommand();
