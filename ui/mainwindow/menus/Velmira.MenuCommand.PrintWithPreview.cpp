/*
 * Puts a preview of the active document in front of the normal print sequence. The enabled rule,
 * the printer and the print step come from TPrintCommand; this class adds the document lookup.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PrintWithPreview.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPrintWithPreviewCommand::TPrintWithPreviewCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                   std::shared_ptr<ICommandFactory> commandFactory,
                                                   std::shared_ptr<IDocuments> documents,
                                                   std::shared_ptr<IDocumentPrinter> printer, bool canPrintDocument)
    : TPrintCommand(std::move(menuStatus), std::move(commandFactory), std::move(printer), canPrintDocument),
      FDocuments(std::move(documents)) {}

void TPrintWithPreviewCommand::DoExecute() {
  FCommandFactory->Execute(false, [this] {
    // The local shared pointer keeps the document alive while the preview works on a reference to
    // its data.
    const std::shared_ptr<IDocument> document = FDocuments->GetActive();
    // The tests run left to right, so the data is dereferenced only after both pointers are known
    // to be set; a declined preview ends the action too.
    if (!document || !document->Data() || !FPrinter->ShowPrintPreview(*document->Data()))
      return;
    // Calls the shared step and not the base DoExecute, which would open a second outer execution
    // inside this one.
    PrintWithDialog();
  });
}

} // namespace MenuCommands

void RegisterPrintWithPreviewMenuCommand() {
  // Built by a factory because canPrintDocument is looked up in the container, once for the
  // singleton.
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TPrintWithPreviewCommand),
                      QStringLiteral("TPrintWithPreviewCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TPrintWithPreviewCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IDocuments>(), container.Resolve<IDocumentPrinter>(),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::PrintDocument)));
                        return command;
                      })
      .AsSingleton();
}
