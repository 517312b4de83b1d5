#pragma once
// View > Zoom In: one zoom step in, the view left where it is.

#include "ui/mainwindow/menus/Velmira.MenuCommand.ViewTool.h"

namespace MenuCommands {

class TZoomInCommand : public TViewToolMenuCommand<IZoomTool, TToolName::Zoom> {
public:
  using TViewToolMenuCommand::TViewToolMenuCommand;

protected:
  void Run(IZoomTool& tool) override { tool.ZoomIn(); }
};

} // namespace MenuCommands

void RegisterZoomInMenuCommand();
