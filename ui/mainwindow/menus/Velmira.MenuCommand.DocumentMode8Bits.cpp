/*
 * Returns the conversion to RGB8, the counterpart of the 16-bit item, for an open document.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentMode8Bits.h"

#include "commands/Velmira.Command.ConvertDocument.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

bool TDocumentMode8BitsCommand::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TDocumentMode8BitsCommand::Run() {
  // A document already in RGB8 yields the command with a null parameter instead of a conversion;
  // an RGB16 one is converted.
  if (FMenuStatus->DocumentData()->Mode() == TZTKColorMode::RGB8)
    return {TCommandName::ConvertDocument, nullptr};
  return {TCommandName::ConvertDocument, std::make_shared<TConvertDocumentCommandParameter>(TZTKColorMode::RGB8)};
}

} // namespace MenuCommands

void RegisterDocumentMode8BitsMenuCommand() { RegisterMenuCommand<MenuCommands::TDocumentMode8BitsCommand>("TDocumentMode8BitsCommand"); }
