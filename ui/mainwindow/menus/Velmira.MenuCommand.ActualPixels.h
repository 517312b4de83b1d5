#pragma once
// View > Actual Pixels: one document pixel to one screen pixel.

#include "ui/mainwindow/menus/Velmira.MenuCommand.ViewTool.h"

namespace MenuCommands {

class TActualPixelsCommand : public TViewToolMenuCommand<IZoomTool, TToolName::Zoom> {
public:
  using TViewToolMenuCommand::TViewToolMenuCommand;

protected:
  void Run(IZoomTool& tool) override { tool.ActualPixels(); }
};

} // namespace MenuCommands

void RegisterActualPixelsMenuCommand();
