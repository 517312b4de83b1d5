#pragma once
// View > Show Guides / Hide Guides: toggles the document's guides; offered while it has any.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TShowHideGuidesCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterShowHideGuidesMenuCommand();
