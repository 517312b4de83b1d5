/*
 * Opens the system information window by naming its command; the help command base supplies the
 * rest.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.SystemInformation.h"

namespace MenuCommands {

// Passes the plain base parameter, as nothing is set for this command.
TMenuCommandRun TSystemInformationCommand::Run() { return {TCommandName::ShowSystemInformation, std::make_shared<TCommandParameter>()}; }

} // namespace MenuCommands

void RegisterSystemInformationMenuCommand() { RegisterMenuCommand<MenuCommands::TSystemInformationCommand>("TSystemInformationCommand"); }
