#pragma once
// The Help menu's items: each runs one command for the active document, offered while the
// menus are unlocked; they work with no document open.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class THelpMenuCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override { return FMenuStatus->IsUnlocked(); }
};

} // namespace MenuCommands
