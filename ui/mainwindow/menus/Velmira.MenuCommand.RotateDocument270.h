#pragma once
// Document > Rotate Canvas > 90° CCW (three quarter turns clockwise): turns the canvas CW270, once the text layers may be rasterized.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TRotateDocument270Command : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterRotateDocument270MenuCommand();
