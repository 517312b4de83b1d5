/*
 * Gets the new document's settings from a dialog and hands them to the NewDocument command. It
 * needs no open document.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewDocument.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TNewDocumentCommand::TNewDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<ICommandFactory> commandFactory,
                                         std::shared_ptr<IFileCommandParameters> parameters)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FParameters(std::move(parameters)) {}

bool TNewDocumentCommand::IsEnabled() { return FMenuStatus->IsUnlocked(); }

void TNewDocumentCommand::DoExecute() {
  // The dialog is called as an argument, so it has finished before Execute is entered; its result
  // is passed on without a test here.
  FCommandFactory->Execute(CommandNameToString(TCommandName::NewDocument), FParameters->NewDocumentDialog());
}

} // namespace MenuCommands

void RegisterNewDocumentMenuCommand() {
  // The class has no Inject list, so the factory resolves the three constructor arguments itself.
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TNewDocumentCommand),
                      QStringLiteral("TNewDocumentCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Converting to IMenuCommand before the pointer becomes void keeps the
                        // interface's address, which is the type it is registered under.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TNewDocumentCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IFileCommandParameters>());
                        return command;
                      })
      .AsSingleton();
}
