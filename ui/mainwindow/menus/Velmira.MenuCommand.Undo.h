#pragma once
// Edit > Undo and the button bar's Undo: one step back in the active document's history.

#include "core/Core.Container.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.HistoryStep.h"

namespace MenuCommands {

class TUndoCommand : public THistoryStepCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  TUndoCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
      : THistoryStepCommand(std::move(menuStatus), std::move(commandFactory), TUndoRedoCommandDirection::OneBack) {}
};

} // namespace MenuCommands

void RegisterUndoMenuCommand();
