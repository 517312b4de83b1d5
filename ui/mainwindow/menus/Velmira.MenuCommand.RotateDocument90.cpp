#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument90.h"

#include "commands/Velmira.Command.RotateDocument.h"

namespace MenuCommands {

bool TRotateDocument90Command::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TRotateDocument90Command::Run() {
  return {TCommandName::RotateDocument, std::make_shared<TRotateDocumentCommandParameter>(TBitmapRotateAngle::CW90), true};
}

} // namespace MenuCommands

void RegisterRotateDocument90MenuCommand() { RegisterMenuCommand<MenuCommands::TRotateDocument90Command>("TRotateDocument90Command"); }
