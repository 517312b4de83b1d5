#pragma once
// Edit > Preferences...: the preferences window, offered while the menus are unlocked.

#include "ui/mainwindow/menus/Velmira.MenuCommand.HelpCommand.h"

namespace MenuCommands {

class TPreferencesCommand : public THelpMenuCommand {
public:
  using THelpMenuCommand::THelpMenuCommand;

protected:
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterPreferencesMenuCommand();
