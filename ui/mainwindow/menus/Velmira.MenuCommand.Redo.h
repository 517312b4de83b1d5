#pragma once
// Edit > Redo and the button bar's Redo: one step forward in the active document's history.

#include "core/Core.Container.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.HistoryStep.h"

namespace MenuCommands {

class TRedoCommand : public THistoryStepCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  TRedoCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
      : THistoryStepCommand(std::move(menuStatus), std::move(commandFactory), TUndoRedoCommandDirection::OneForward) {}
};

} // namespace MenuCommands

void RegisterRedoMenuCommand();
