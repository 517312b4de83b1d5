/*
 * Describes the support item as a run of the website command, whose parameter picks the site; the
 * Help base decides when it is offered.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.GetSupport.h"

#include "commands/Velmira.Command.ShowWebsite.h"
namespace MenuCommands {

TMenuCommandRun TGetSupportCommand::Run() { return {TCommandName::ShowWebsite, std::make_shared<TShowWebsiteCommandParameter>(TShowWebsiteSite::Support)}; }

} // namespace MenuCommands

void RegisterGetSupportMenuCommand() { RegisterMenuCommand<MenuCommands::TGetSupportCommand>("TGetSupportCommand"); }
