#pragma once
// Edit > Undo and the button bar's Undo: one step back in the active document's history.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TUndoCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  using TMenuCommand::TMenuCommand;

protected:
  // The first entry is the document as it was made and is never undone.
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterUndoMenuCommand();
