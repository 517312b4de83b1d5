#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument180.h"

#include "commands/Velmira.Command.RotateDocument.h"

namespace MenuCommands {

bool TRotateDocument180Command::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TRotateDocument180Command::Run() {
  return {TCommandName::RotateDocument, std::make_shared<TRotateDocumentCommandParameter>(TBitmapRotateAngle::CW180), true};
}

} // namespace MenuCommands

void RegisterRotateDocument180MenuCommand() { RegisterMenuCommand<MenuCommands::TRotateDocument180Command>("TRotateDocument180Command"); }
