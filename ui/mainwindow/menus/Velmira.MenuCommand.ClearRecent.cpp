/*
 * Empties the recent-files list through the command factory rather than by a direct call. The list
 * is injected by a hand-written registration, which creates the command as a singleton.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ClearRecent.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TClearRecentCommand::TClearRecentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<ICommandFactory> commandFactory,
                                         std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FMostRecentlyUsed(std::move(mostRecentlyUsed)) {}

bool TClearRecentCommand::IsEnabled() { return true; }

void TClearRecentCommand::DoExecute() {
  // The lambda holds a bare this, so the command object must live until the factory has run it.
  FCommandFactory->Execute(false, [this] { FMostRecentlyUsed->Clear(); });
}

} // namespace MenuCommands

// The list is resolved without a HasService test, unlike the updater of Check for Updates, because
// DoExecute uses it unchecked.
void RegisterClearRecentMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TClearRecentCommand),
                      QStringLiteral("TClearRecentCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TClearRecentCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IMostRecentlyUsed>());
                        return command;
                      })
      .AsSingleton();
}
