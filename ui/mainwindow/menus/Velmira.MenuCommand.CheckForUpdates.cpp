#include "ui/mainwindow/menus/Velmira.MenuCommand.CheckForUpdates.h"

namespace MenuCommands {

TCheckForUpdatesCommand::TCheckForUpdatesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                 std::shared_ptr<ICommandFactory> commandFactory,
                                                 std::shared_ptr<IProductUpdater> updater)
    : THelpMenuCommand(std::move(menuStatus), std::move(commandFactory)), FUpdater(std::move(updater)) {}

bool TCheckForUpdatesCommand::IsEnabled() { return THelpMenuCommand::IsEnabled() && !FUpdater->IsBusy(); }

TMenuCommandRun TCheckForUpdatesCommand::Run() {
  return {TCommandName::CheckForUpdates, std::make_shared<TCommandParameter>()};
}

} // namespace MenuCommands

void RegisterCheckForUpdatesMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TCheckForUpdatesCommand>(QStringLiteral("TCheckForUpdatesCommand"))
      .AsSingleton();
}
