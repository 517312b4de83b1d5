#pragma once
// View > Fit on Screen: the whole document in the view.

#include "ui/mainwindow/menus/Velmira.MenuCommand.ViewTool.h"

namespace MenuCommands {

class TFitOnScreenCommand : public TViewToolMenuCommand<IZoomTool, TToolName::Zoom> {
public:
  using TViewToolMenuCommand::TViewToolMenuCommand;

protected:
  void Run(IZoomTool& tool) override { tool.FitOnScreen(); }
};

} // namespace MenuCommands

void RegisterFitOnScreenMenuCommand();
