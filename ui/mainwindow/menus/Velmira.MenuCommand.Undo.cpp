#include "ui/mainwindow/menus/Velmira.MenuCommand.Undo.h"

#include "commands/Velmira.Command.UndoRedo.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.h"

namespace MenuCommands {

bool TUndoCommand::IsEnabled() {
  return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && FMenuStatus->DocumentData()->History().EntryIndex() > 0;
}

void TUndoCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::UndoRedo),
                           std::make_shared<TUndoRedoCommandParameter>(TUndoRedoCommandDirection::OneBack));
}

} // namespace MenuCommands

void RegisterUndoMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TUndoCommand>(QStringLiteral("TUndoCommand")).AsSingleton();
}
