#include "ui/mainwindow/menus/Velmira.MenuCommand.Redo.h"

#include "commands/Velmira.Command.UndoRedo.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.h"

namespace MenuCommands {

bool TRedoCommand::IsEnabled() {
  if (!FMenuStatus->IsUnlocked() || !FMenuStatus->HasDocument())
    return false;
  const THistory& history = FMenuStatus->DocumentData()->History();
  return history.EntryIndex() < history.EntryCount() - 1;
}

void TRedoCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::UndoRedo),
                           std::make_shared<TUndoRedoCommandParameter>(TUndoRedoCommandDirection::OneForward));
}

} // namespace MenuCommands

void RegisterRedoMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TRedoCommand>(QStringLiteral("TRedoCommand")).AsSingleton();
}
