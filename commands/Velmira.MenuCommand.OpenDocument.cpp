/*
 * Runs the open dialog and hands the chosen files to the document command of the same name. The
 * outer Execute call spans both, and the inner one starts the document command by its name.
 */
#include "commands/Velmira.MenuCommand.OpenDocument.h"

#include "commands/Velmira.Command.OpenDocument.h"
#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TOpenDocumentCommand::TOpenDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<IFileDialogsHelper> fileDialogsHelper)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FFileDialogsHelper(std::move(fileDialogsHelper)) {}

bool TOpenDocumentCommand::IsEnabled() { return FMenuStatus->IsUnlocked(); }

void TOpenDocumentCommand::DoExecute() {
  // The dialog and the opening are bracketed as one execution.
  FCommandFactory->Execute(false, [this] {
    IDocumentOpenDialog& dialog = FFileDialogsHelper->DocumentOpenDialog();
    // The dialog is obtained by reference from the helper, so the folder is set anew for this run,
    // before the dialog is shown.
    dialog.SetInitialDir(FFileDialogsHelper->GetOpenDialogInitialDir());
    // A cancelled dialog ends the bracketed action without starting the document command.
    if (!dialog.Execute())
      return;
    TCommandParameters parameters;
    // One parameter per file, in the dialog's order: three chosen files make three parameters but
    // a single command execution.
    for (const QString& fileName : dialog.FileNames())
      parameters.push_back(std::make_shared<TOpenDocumentCommandParameter>(fileName, true));
    // The surrounding action already holds the interaction block.
    FCommandFactory->Execute(CommandNameToString(TCommandName::OpenDocument), std::move(parameters),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

} // namespace MenuCommands

void RegisterOpenDocumentMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TOpenDocumentCommand),
                      QStringLiteral("TOpenDocumentCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // The pointer is converted to IMenuCommand before its type is erased to
                        // void. The registration is under IMenuCommand, and a void pointer may
                        // only be cast back to the type it was made from.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TOpenDocumentCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IFileDialogsHelper>());
                        return command;
                      })
      .AsSingleton();
}
