/*
 * Closes the active document by running CloseDocument with the document's ID as its parameter. The
 * ID is looked up at the moment of execution, so the item follows whichever document is active
 * then. The parameter object comes from the injected IFileCommandParameters.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseDocument.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

namespace MenuCommands {

TCloseDocumentCommand::TCloseDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                             std::shared_ptr<ICommandFactory> commandFactory,
                                             std::shared_ptr<IFileCommandParameters> parameters)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FParameters(std::move(parameters)) {}

bool TCloseDocumentCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument(); }

void TCloseDocumentCommand::DoExecute() {
  const std::shared_ptr<IDocuments> documents = FMenuStatus->Documents();
  // Without a documents service, DocumentID gets a null document and GetActive is not called.
  const int32_t id = DocumentID(documents ? documents->GetActive() : nullptr);
  // The null first argument is the document the command runs on; the one to close is known by its
  // ID alone.
  FCommandFactory->Execute(nullptr, CommandNameToString(TCommandName::CloseDocument), FParameters->CloseDocument(id));
}

} // namespace MenuCommands

void RegisterCloseDocumentMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TCloseDocumentCommand),
                      QStringLiteral("TCloseDocumentCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Built as IMenuCommand first, so that the untyped pointer returned refers
                        // to the registered interface.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TCloseDocumentCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IFileCommandParameters>());
                        return command;
                      })
      .AsSingleton();
}
