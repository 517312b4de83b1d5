/*
 * Returns the conversion to RGB16, for the base class to run while a document is open.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentMode16Bits.h"

#include "commands/Velmira.Command.ConvertDocument.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

bool TDocumentMode16BitsCommand::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TDocumentMode16BitsCommand::Run() {
  // A document already in RGB16 gets a null parameter, so there is nothing to convert; an RGB8 one
  // goes on to the real parameter.
  if (FMenuStatus->DocumentData()->Mode() == TZTKColorMode::RGB16)
    return {TCommandName::ConvertDocument, nullptr};
  return {TCommandName::ConvertDocument, std::make_shared<TConvertDocumentCommandParameter>(TZTKColorMode::RGB16)};
}

} // namespace MenuCommands

void RegisterDocumentMode16BitsMenuCommand() { RegisterMenuCommand<MenuCommands::TDocumentMode16BitsCommand>("TDocumentMode16BitsCommand"); }
