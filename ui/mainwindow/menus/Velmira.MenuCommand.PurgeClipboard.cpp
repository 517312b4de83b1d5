/*
 * Drops the clipboard's content through PurgeMemory, without a question first. The same clipboard
 * service that decides whether the item is enabled is not touched when it runs.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeClipboard.h"

#include "commands/Velmira.Command.PurgeMemory.h"
#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPurgeClipboardCommand::TPurgeClipboardCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                                                std::shared_ptr<IClipboard> clipboard)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FClipboard(std::move(clipboard)) {}

bool TPurgeClipboardCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // No document is required, as the clipboard exists independently of one; an empty clipboard
  // disables the item.
  return s.IsUnlocked() && FClipboard->GetContent() != TClipboardContent::None;
}

void TPurgeClipboardCommand::DoExecute() {
  // The content value limits the purge to the clipboard, so undo histories are not part of this
  // request.
  FCommandFactory->Execute(CommandNameToString(TCommandName::PurgeMemory),
                           std::make_shared<TPurgeMemoryCommandParameter>(TPurgeMemoryContent::Clipboard));
}

} // namespace MenuCommands

void RegisterPurgeClipboardMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TPurgeClipboardCommand>(QStringLiteral("TPurgeClipboardCommand")).AsSingleton();
}
