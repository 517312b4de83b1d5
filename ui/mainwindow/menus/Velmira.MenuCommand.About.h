#pragma once
// Help > About...: the About window.

#include "ui/mainwindow/menus/Velmira.MenuCommand.HelpCommand.h"

namespace MenuCommands {

class TAboutCommand : public THelpMenuCommand {
public:
  using THelpMenuCommand::THelpMenuCommand;

protected:
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterAboutMenuCommand();
