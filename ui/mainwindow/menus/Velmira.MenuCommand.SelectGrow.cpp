#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectGrow.h"

#include "commands/Velmira.Command.GrowSelection.h"

namespace MenuCommands {

bool TSelectGrowCommand::IsEnabled() { return SelectionPresent(); }

TMenuCommandRun TSelectGrowCommand::Run() {
  return {TCommandName::GrowSelection, std::make_shared<TGrowSelectionCommandParameter>()};
}

} // namespace MenuCommands

void RegisterSelectGrowMenuCommand() { RegisterMenuCommand<MenuCommands::TSelectGrowCommand>("TSelectGrowCommand"); }
