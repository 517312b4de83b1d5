/*
 * Lets the user pick event files and plays them through one OpenEvents command. An outer execution
 * wraps the dialog and the nested command, and a cancelled dialog ends it with nothing played.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.OpenEvents.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TOpenEventsCommand::TOpenEventsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                       std::shared_ptr<ICommandFactory> commandFactory,
                                       std::shared_ptr<IEventsFileDialogs> dialogs,
                                       std::shared_ptr<IFileCommandParameters> parameters)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDialogs(std::move(dialogs)),
      FParameters(std::move(parameters)) {}

bool TOpenEventsCommand::IsEnabled() { return FMenuStatus->IsUnlocked(); }

void TOpenEventsCommand::DoExecute() {
  // The dialog and the playback are bracketed as one execution.
  FCommandFactory->Execute(false, [this] {
    IDocumentOpenDialog& dialog = FDialogs->OpenDialog();
    if (!dialog.Execute())
      return;
    TCommandParameters parameters;
    // Three chosen files give three parameters in the same order, but still a single OpenEvents
    // execution.
    for (const QString& fileName : dialog.FileNames())
      parameters.push_back(FParameters->OpenEvents(fileName));
    // Covers an accepted dialog that lists no files, so OpenEvents is not started with an empty
    // list.
    if (parameters.empty())
      return;
    // The surrounding action already holds the interaction block.
    FCommandFactory->Execute(CommandNameToString(TCommandName::OpenEvents), std::move(parameters),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

} // namespace MenuCommands

void RegisterOpenEventsMenuCommand() {
  // Construction relies on the Inject list in the header, whose order has to match the
  // constructor's parameters.
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TOpenEventsCommand>(QStringLiteral("TOpenEventsCommand")).AsSingleton();
}
