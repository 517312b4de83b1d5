#pragma once
// Layer > Flip Horizontal: mirrors the active layer.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TMirrorLayerHorizontalCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterMirrorLayerHorizontalMenuCommand();
