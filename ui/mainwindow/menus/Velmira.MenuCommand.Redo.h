#pragma once
// Edit > Redo and the button bar's Redo: one step forward in the active document's history.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TRedoCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  using TMenuCommand::TMenuCommand;

protected:
  // Enabled while an undone entry follows the current one.
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterRedoMenuCommand();
