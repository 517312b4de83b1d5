/*
 * Offers Deselect while the base class reports a selection, and returns the command with a
 * parameter that needs no arguments.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Deselect.h"

#include "commands/Velmira.Command.Deselect.h"

namespace MenuCommands {

bool TDeselectCommand::IsEnabled() { return SelectionPresent(); }

TMenuCommandRun TDeselectCommand::Run() {
  return {TCommandName::Deselect, std::make_shared<TDeselectCommandParameter>()};
}

} // namespace MenuCommands

void RegisterDeselectMenuCommand() { RegisterMenuCommand<MenuCommands::TDeselectCommand>("TDeselectCommand"); }
