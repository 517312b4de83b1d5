/*
 * Sends the toggle action to the lock command, which leaves the menu item without any lock state
 * of its own.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ToggleLockGuides.h"

#include "commands/Velmira.Command.LockGuides.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

// Does not count the guides, so locking is offered even with none.
bool TToggleLockGuidesCommand::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TToggleLockGuidesCommand::Run() {
  return {TCommandName::LockGuides, std::make_shared<TLockGuidesCommandParameter>(TLockGuidesAction::Toggle)};
}

} // namespace MenuCommands

void RegisterToggleLockGuidesMenuCommand() { RegisterMenuCommand<MenuCommands::TToggleLockGuidesCommand>("TToggleLockGuidesCommand"); }
