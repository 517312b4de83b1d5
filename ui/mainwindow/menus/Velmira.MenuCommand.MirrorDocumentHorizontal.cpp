/*
 * Describes the horizontal flip as a run of the mirror command it shares with the vertical item.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorDocumentHorizontal.h"

#include "commands/Velmira.Command.MirrorDocument.h"

namespace MenuCommands {

bool TMirrorDocumentHorizontalCommand::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TMirrorDocumentHorizontalCommand::Run() {
  // The kind selects the flip; the third value is set explicitly, where the layer merges leave it
  // at its default.
  return {TCommandName::MirrorDocument, std::make_shared<TMirrorDocumentCommandParameter>(TBitmapMirrorKind::Horizontal), true};
}

} // namespace MenuCommands

void RegisterMirrorDocumentHorizontalMenuCommand() { RegisterMenuCommand<MenuCommands::TMirrorDocumentHorizontalCommand>("TMirrorDocumentHorizontalCommand"); }
