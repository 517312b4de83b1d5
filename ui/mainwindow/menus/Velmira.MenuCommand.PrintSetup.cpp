/*
 * Shows the printer set-up dialog as one bracketed execution; no document command follows it.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PrintSetup.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPrintSetupCommand::TPrintSetupCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                       std::shared_ptr<ICommandFactory> commandFactory,
                                       std::shared_ptr<IDocumentPrinter> printer)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FPrinter(std::move(printer)) {}

// The printer is asked only while the menus are unlocked; HasDocument is left out on purpose of
// the set-up being independent of documents.
bool TPrintSetupCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FPrinter->CanPrint(); }

void TPrintSetupCommand::DoExecute() {
  // The dialog's result is not used here, so confirming and cancelling end the action alike.
  FCommandFactory->Execute(false, [this] { FPrinter->ShowPrintSetupDialog(); });
}

} // namespace MenuCommands

void RegisterPrintSetupMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TPrintSetupCommand>(QStringLiteral("TPrintSetupCommand")).AsSingleton();
}
