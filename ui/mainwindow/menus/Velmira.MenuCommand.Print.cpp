/*
 * Shows the print dialog and, once it is confirmed, runs PrintDocument. Both happen inside one
 * outer execution, and the dialog step is a separate method so that a derived command can put its
 * own step before it.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Print.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPrintCommand::TPrintCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                             std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IDocumentPrinter> printer,
                             bool canPrintDocument)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FPrinter(std::move(printer)),
      FCanPrintDocument(canPrintDocument) {}

bool TPrintCommand::IsEnabled() {
  // The printer is asked last, so CanPrint is not called while the command is missing, the menus
  // are locked or no document is open.
  return FCanPrintDocument && FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && FPrinter->CanPrint();
}

void TPrintCommand::DoExecute() {
  // PrintWithDialog has to run inside this action, because its nested command ignores the block
  // the action holds.
  FCommandFactory->Execute(false, [this] { PrintWithDialog(); });
}

void TPrintCommand::PrintWithDialog() {
  // A cancelled dialog leaves before PrintDocument is started.
  if (!FPrinter->ShowPrintDialog())
    return;
  // The surrounding action already holds the interaction block.
  FCommandFactory->Execute(CommandNameToString(TCommandName::PrintDocument), TCommandParameterPtr(),
                           TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}

} // namespace MenuCommands

void RegisterPrintMenuCommand() {
  // The bool argument is no service, so a factory builds the object and asks the container whether
  // PrintDocument is registered.
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TPrintCommand), QStringLiteral("TPrintCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TPrintCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IDocumentPrinter>(),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::PrintDocument)));
                        return command;
                      })
      .AsSingleton();
}
