#pragma once
// Layer > Merge Down, on a group Merge Layer Group: merges the active layer into the one below, never across a group's border.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TMergeLayerDownCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterMergeLayerDownMenuCommand();
