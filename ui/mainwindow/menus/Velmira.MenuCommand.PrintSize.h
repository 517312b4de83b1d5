#pragma once
// View > Print Size: the document at the size it prints.

#include "ui/mainwindow/menus/Velmira.MenuCommand.ViewTool.h"

namespace MenuCommands {

class TPrintSizeCommand : public TViewToolMenuCommand<IZoomTool, TToolName::Zoom> {
public:
  using TViewToolMenuCommand::TViewToolMenuCommand;

protected:
  void Run(IZoomTool& tool) override { tool.PrintSize(); }
};

} // namespace MenuCommands

void RegisterPrintSizeMenuCommand();
