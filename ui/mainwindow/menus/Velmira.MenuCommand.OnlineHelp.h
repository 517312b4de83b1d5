#pragma once
// Help > Online Help...: the program's online help in the browser.

#include "ui/mainwindow/menus/Velmira.MenuCommand.HelpCommand.h"

namespace MenuCommands {

class TOnlineHelpCommand : public THelpMenuCommand {
public:
  using THelpMenuCommand::THelpMenuCommand;

protected:
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterOnlineHelpMenuCommand();
