#pragma once
// Document > Rotate Canvas > Flip Horizontal: mirrors the whole canvas, once the text layers may be rasterized.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TMirrorDocumentHorizontalCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterMirrorDocumentHorizontalMenuCommand();
