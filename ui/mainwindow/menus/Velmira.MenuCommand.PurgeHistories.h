#pragma once
// Edit > Purge > Histories: drops the undo history of the documents.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TPurgeHistoriesCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  TPurgeHistoriesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterPurgeHistoriesMenuCommand();
