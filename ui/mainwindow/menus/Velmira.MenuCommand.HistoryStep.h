#pragma once
// The base of Undo and Redo: one step of the active document's history in one direction,
// offered while the history has an entry that way. The step runs UndoRedo, the command the
// history palette runs too.

#include "commands/Velmira.Command.UndoRedo.h"
#include "commands/Velmira.MenuCommand.h"

namespace MenuCommands {

class THistoryStepCommand : public TMenuCommand {
public:
  // direction is OneBack or OneForward.
  THistoryStepCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                      TUndoRedoCommandDirection direction);

protected:
  // Back: past the first entry, the document as it was made, which is never undone. Forward:
  // while an undone entry follows the current one.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  TUndoRedoCommandDirection FDirection;
};

} // namespace MenuCommands
