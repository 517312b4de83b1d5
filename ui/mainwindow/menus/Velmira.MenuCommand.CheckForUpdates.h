#pragma once
// Help > Check for Updates...: runs the command CheckForUpdates; offered while the menus are
// unlocked and the updater neither checks nor installs; without an updater it stays disabled.

#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.HelpCommand.h"

namespace MenuCommands {

class TCheckForUpdatesCommand : public THelpMenuCommand {
public:
  TCheckForUpdatesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                          std::shared_ptr<IProductUpdater> updater);

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;

private:
  std::shared_ptr<IProductUpdater> FUpdater;
};

} // namespace MenuCommands

void RegisterCheckForUpdatesMenuCommand();
