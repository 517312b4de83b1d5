#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument270.h"

#include "commands/Velmira.Command.RotateDocument.h"

namespace MenuCommands {

bool TRotateDocument270Command::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TRotateDocument270Command::Run() {
  return {TCommandName::RotateDocument, std::make_shared<TRotateDocumentCommandParameter>(TBitmapRotateAngle::CW270), true};
}

} // namespace MenuCommands

void RegisterRotateDocument270MenuCommand() { RegisterMenuCommand<MenuCommands::TRotateDocument270Command>("TRotateDocument270Command"); }
