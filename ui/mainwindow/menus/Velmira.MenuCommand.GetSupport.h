#pragma once
// Help > Support...: the support page in the browser.

#include "ui/mainwindow/menus/Velmira.MenuCommand.HelpCommand.h"

namespace MenuCommands {

class TGetSupportCommand : public THelpMenuCommand {
public:
  using THelpMenuCommand::THelpMenuCommand;

protected:
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterGetSupportMenuCommand();
