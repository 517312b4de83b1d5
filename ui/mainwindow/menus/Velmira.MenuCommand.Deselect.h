/*
 * Declares a command that supplies just its condition and the command to run, with construction
 * inherited from the base.
 */
#pragma once
// Select > Deselect: drops the selection.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TDeselectCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterDeselectMenuCommand();
