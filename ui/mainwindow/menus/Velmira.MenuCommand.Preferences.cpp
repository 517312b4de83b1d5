/*
 * Requests the preferences window; the enabled rule is inherited.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Preferences.h"

namespace MenuCommands {

TMenuCommandRun TPreferencesCommand::Run() {
  // Passes an actual base parameter object, not an empty pointer.
  return {TCommandName::ShowPreferences, std::make_shared<TCommandParameter>()};
}

} // namespace MenuCommands

void RegisterPreferencesMenuCommand() { RegisterMenuCommand<MenuCommands::TPreferencesCommand>("TPreferencesCommand"); }
