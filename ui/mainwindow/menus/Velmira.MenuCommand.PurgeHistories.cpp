/*
 * Drops undo histories through PurgeMemory, without a question first, and is offered only when the
 * current document has steps to lose.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeHistories.h"

#include "commands/Velmira.Command.PurgeMemory.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.h"
#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPurgeHistoriesCommand::TPurgeHistoriesCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)) {}

bool TPurgeHistoriesCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // HasDocument has to come before DocumentData, which is dereferenced at once. The count must
  // exceed 1, so a history with a single entry leaves the item disabled.
  return s.IsUnlocked() && s.HasDocument() && s.DocumentData()->History().EntryCount() > 1;
}

void TPurgeHistoriesCommand::DoExecute() {
  // The content value leaves the clipboard out of this request.
  FCommandFactory->Execute(CommandNameToString(TCommandName::PurgeMemory),
                           std::make_shared<TPurgeMemoryCommandParameter>(TPurgeMemoryContent::Histories));
}

} // namespace MenuCommands

void RegisterPurgeHistoriesMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TPurgeHistoriesCommand>(QStringLiteral("TPurgeHistoriesCommand")).AsSingleton();
}
