#pragma once
// File > Open Recent > Clear Recent: empties the recent-files list.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"

namespace MenuCommands {

class TClearRecentCommand : public TMenuCommand {
public:
  TClearRecentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                      std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed);

protected:
  // Always: the submenu that holds it is disabled while the menus are locked.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IMostRecentlyUsed> FMostRecentlyUsed;
};

} // namespace MenuCommands

void RegisterClearRecentMenuCommand();
