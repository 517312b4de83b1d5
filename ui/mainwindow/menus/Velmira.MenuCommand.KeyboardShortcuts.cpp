/*
 * Opens the shortcut editor by running its named command through the factory, with the menu lock
 * as the single condition.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.KeyboardShortcuts.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TKeyboardShortcutsCommand::TKeyboardShortcutsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                     std::shared_ptr<ICommandFactory> commandFactory)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)) {}

bool TKeyboardShortcutsCommand::IsEnabled() { return FMenuStatus->IsUnlocked(); }

void TKeyboardShortcutsCommand::DoExecute() {
  // The editor command gets an empty parameter pointer, as there is nothing to choose here.
  FCommandFactory->Execute(CommandNameToString(TCommandName::ShowKeyboardShortcutsEditor), TCommandParameterPtr());
}

} // namespace MenuCommands

void RegisterKeyboardShortcutsMenuCommand() {
  // No factory lambda is passed: the constructor takes services alone, and the class's Inject list
  // names them.
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TKeyboardShortcutsCommand>(QStringLiteral("TKeyboardShortcutsCommand"))
      .AsSingleton();
}
