#pragma once
// Document > Rotate Canvas > 180°: turns the canvas CW180, once the text layers may be rasterized.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TRotateDocument180Command : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterRotateDocument180MenuCommand();
