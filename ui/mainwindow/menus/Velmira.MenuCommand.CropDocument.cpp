/*
 * Offers the crop while a document is open and has a selection, and returns a description of the
 * command for the base class to run.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CropDocument.h"

#include "commands/Velmira.Command.CropDocument.h"

namespace MenuCommands {

bool TCropDocumentCommand::IsEnabled() { return DocumentOpen() && FMenuStatus->HasSelection(); }

TMenuCommandRun TCropDocumentCommand::Run() {
  return {TCommandName::CropDocument, std::make_shared<TCropDocumentCommandParameter>(), true};
}

} // namespace MenuCommands

void RegisterCropDocumentMenuCommand() { RegisterMenuCommand<MenuCommands::TCropDocumentCommand>("TCropDocumentCommand"); }
