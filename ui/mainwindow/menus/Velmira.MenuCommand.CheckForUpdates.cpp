/*
 * Offers and runs the CheckForUpdates command, with an optional updater deciding whether the item
 * is enabled. The updater is consulted for that state alone; the work itself goes through the
 * command.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CheckForUpdates.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TCheckForUpdatesCommand::TCheckForUpdatesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                 std::shared_ptr<ICommandFactory> commandFactory,
                                                 std::shared_ptr<IProductUpdater> updater)
    : THelpMenuCommand(std::move(menuStatus), std::move(commandFactory)), FUpdater(std::move(updater)) {}

// The null test must come before IsBusy, since the updater may be missing.
bool TCheckForUpdatesCommand::IsEnabled() { return THelpMenuCommand::IsEnabled() && FUpdater && !FUpdater->IsBusy(); }

TMenuCommandRun TCheckForUpdatesCommand::Run() {
  return {TCommandName::CheckForUpdates, std::make_shared<TCommandParameter>()};
}

} // namespace MenuCommands

void RegisterCheckForUpdatesMenuCommand() {
  // Without an updater (a container of the menus alone) the item stays disabled.
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TCheckForUpdatesCommand),
                      QStringLiteral("TCheckForUpdatesCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Converted to IMenuCommand, the type it is registered for, before the
                        // pointer loses its type: the void pointer then carries that base's
                        // address, not the derived object's.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TCheckForUpdatesCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.HasService<IProductUpdater>() ? container.Resolve<IProductUpdater>() : nullptr);
                        return command;
                      })
      .AsSingleton();
}
