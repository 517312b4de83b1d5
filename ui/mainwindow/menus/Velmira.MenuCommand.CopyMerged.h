#pragma once
// Edit > Copy Merged: the selected part of the visible document onto the clipboard, whatever
// layer is active.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TCopyMergedCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  TCopyMergedCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterCopyMergedMenuCommand();
