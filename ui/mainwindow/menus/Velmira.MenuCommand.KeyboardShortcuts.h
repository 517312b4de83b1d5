/*
 * Declares a menu command that needs just the menu status and the command factory and starts the
 * editor through the latter.
 */
#pragma once
// Edit > Keyboard Shortcuts...: the keyboard-shortcut editor.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TKeyboardShortcutsCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  // Takes the services in the order Inject lists them; change both together.
  TKeyboardShortcutsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                            std::shared_ptr<ICommandFactory> commandFactory);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterKeyboardShortcutsMenuCommand();
