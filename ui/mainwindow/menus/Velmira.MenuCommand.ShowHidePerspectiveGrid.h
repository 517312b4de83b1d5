#pragma once
// View > Show / Hide Perspective Grid: toggles the perspective grid through its tool.

#include "ui/mainwindow/menus/Velmira.MenuCommand.ViewTool.h"

namespace MenuCommands {

class TShowHidePerspectiveGridCommand : public TViewToolMenuCommand<IPerspectiveGridTool, TToolName::PerspectiveGrid> {
public:
  using TViewToolMenuCommand::TViewToolMenuCommand;

protected:
  void Run(IPerspectiveGridTool& tool) override { tool.SetVisible(!tool.GetVisible()); }
};

} // namespace MenuCommands

void RegisterShowHidePerspectiveGridMenuCommand();
