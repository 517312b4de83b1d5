#pragma once
// View > Zoom Out: one zoom step out, the view left where it is.

#include "ui/mainwindow/menus/Velmira.MenuCommand.ViewTool.h"

namespace MenuCommands {

class TZoomOutCommand : public TViewToolMenuCommand<IZoomTool, TToolName::Zoom> {
public:
  using TViewToolMenuCommand::TViewToolMenuCommand;

protected:
  void Run(IZoomTool& tool) override { tool.ZoomOut(); }
};

} // namespace MenuCommands

void RegisterZoomOutMenuCommand();
