/*
 * Offers pasting while there is a document to receive it and something on the clipboard, then
 * leaves the work to PasteFromClipboard.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Paste.h"

#include "commands/Velmira.Command.PasteFromClipboard.h"
#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPasteCommand::TPasteCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                              std::shared_ptr<IClipboard> clipboard)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FClipboard(std::move(clipboard)) {}

bool TPasteCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // The clipboard is queried last, only once the menus are unlocked and a document is open.
  return s.IsUnlocked() && s.HasDocument() && FClipboard->GetContent() != TClipboardContent::None;
}

void TPasteCommand::DoExecute() {
  // The content seen by IsEnabled is not handed over; the command gets just a default-built
  // parameter.
  FCommandFactory->Execute(CommandNameToString(TCommandName::PasteFromClipboard),
                           std::make_shared<TPasteFromClipboardCommandParameter>());
}

} // namespace MenuCommands

void RegisterPasteMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TPasteCommand>(QStringLiteral("TPasteCommand")).AsSingleton();
}
