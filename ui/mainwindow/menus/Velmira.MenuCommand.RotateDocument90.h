#pragma once
// Document > Rotate Canvas > 90° CW: turns the canvas CW90, once the text layers may be rasterized.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TRotateDocument90Command : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterRotateDocument90MenuCommand();
