#pragma once
// Document > Rotate Canvas > Flip Vertical: mirrors the whole canvas, once the text layers may be rasterized.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TMirrorDocumentVerticalCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterMirrorDocumentVerticalMenuCommand();
