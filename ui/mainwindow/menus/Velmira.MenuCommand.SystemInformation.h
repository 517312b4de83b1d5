#pragma once
// Help > System Information...: the window that describes this computer and the program.

#include "ui/mainwindow/menus/Velmira.MenuCommand.HelpCommand.h"

namespace MenuCommands {

class TSystemInformationCommand : public THelpMenuCommand {
public:
  using THelpMenuCommand::THelpMenuCommand;

protected:
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterSystemInformationMenuCommand();
