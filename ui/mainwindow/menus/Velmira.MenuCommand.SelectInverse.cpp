#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectInverse.h"

#include "commands/Velmira.Command.SelectInverse.h"

namespace MenuCommands {

bool TSelectInverseCommand::IsEnabled() { return SelectionPresent(); }

TMenuCommandRun TSelectInverseCommand::Run() {
  return {TCommandName::SelectInverse, std::make_shared<TSelectInverseCommandParameter>()};
}

} // namespace MenuCommands

void RegisterSelectInverseMenuCommand() { RegisterMenuCommand<MenuCommands::TSelectInverseCommand>("TSelectInverseCommand"); }
