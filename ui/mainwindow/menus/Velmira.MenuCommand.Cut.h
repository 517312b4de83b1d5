#pragma once
// Edit > Cut: the selected part of the active pixel layer onto the clipboard, then cleared.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TCutCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  TCutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterCutMenuCommand();
