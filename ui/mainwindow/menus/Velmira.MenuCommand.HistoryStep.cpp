/*
 * Turns one stored direction into both the test for a further history step and the parameter of
 * the UndoRedo command.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.HistoryStep.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.h"

namespace MenuCommands {

THistoryStepCommand::THistoryStepCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<ICommandFactory> commandFactory,
                                         TUndoRedoCommandDirection direction)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDirection(direction) {}

bool THistoryStepCommand::IsEnabled() {
  if (!FMenuStatus->IsUnlocked() || !FMenuStatus->HasDocument())
    return false;
  const THistory& history = FMenuStatus->DocumentData()->History();
  // Any direction but OneBack is tested as forward. With 3 entries and index 2, back is possible
  // (2 > 0) and forward is not (2 < 2 fails); at index 0 it is the other way round.
  return FDirection == TUndoRedoCommandDirection::OneBack ? history.EntryIndex() > 0
                                                           : history.EntryIndex() < history.EntryCount() - 1;
}

void THistoryStepCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::UndoRedo),
                           std::make_shared<TUndoRedoCommandParameter>(FDirection));
}

} // namespace MenuCommands
