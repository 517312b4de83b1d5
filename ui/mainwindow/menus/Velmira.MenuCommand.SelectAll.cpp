#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectAll.h"

#include "commands/Velmira.Command.SelectAll.h"

namespace MenuCommands {

bool TSelectAllCommand::IsEnabled() { return DocumentOpen() && !FMenuStatus->HasSelection(); }

TMenuCommandRun TSelectAllCommand::Run() {
  return {TCommandName::SelectAll, std::make_shared<TSelectAllCommandParameter>()};
}

} // namespace MenuCommands

void RegisterSelectAllMenuCommand() { RegisterMenuCommand<MenuCommands::TSelectAllCommand>("TSelectAllCommand"); }
