/*
 * Requests the online help page through the general ShowWebsite command, with the site as its
 * parameter; the enabled rule is inherited.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.OnlineHelp.h"

#include "commands/Velmira.Command.ShowWebsite.h"
namespace MenuCommands {

TMenuCommandRun TOnlineHelpCommand::Run() { return {TCommandName::ShowWebsite, std::make_shared<TShowWebsiteCommandParameter>(TShowWebsiteSite::OnlineHelp)}; }

} // namespace MenuCommands

void RegisterOnlineHelpMenuCommand() { RegisterMenuCommand<MenuCommands::TOnlineHelpCommand>("TOnlineHelpCommand"); }
