/*
 * Runs the ShowAbout command with a plain base parameter and registers the item by name.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.About.h"

namespace MenuCommands {

TMenuCommandRun TAboutCommand::Run() { return {TCommandName::ShowAbout, std::make_shared<TCommandParameter>()}; }

} // namespace MenuCommands

void RegisterAboutMenuCommand() { RegisterMenuCommand<MenuCommands::TAboutCommand>("TAboutCommand"); }
