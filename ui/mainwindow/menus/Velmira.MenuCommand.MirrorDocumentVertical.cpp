/*
 * Describes the vertical flip as a run of the shared mirror command, for any open document.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorDocumentVertical.h"

#include "commands/Velmira.Command.MirrorDocument.h"

namespace MenuCommands {

bool TMirrorDocumentVerticalCommand::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TMirrorDocumentVerticalCommand::Run() {
  // Differs from the horizontal item just in the mirror kind; keep the third value the same in
  // both.
  return {TCommandName::MirrorDocument, std::make_shared<TMirrorDocumentCommandParameter>(TBitmapMirrorKind::Vertical), true};
}

} // namespace MenuCommands

void RegisterMirrorDocumentVerticalMenuCommand() { RegisterMenuCommand<MenuCommands::TMirrorDocumentVerticalCommand>("TMirrorDocumentVerticalCommand"); }
