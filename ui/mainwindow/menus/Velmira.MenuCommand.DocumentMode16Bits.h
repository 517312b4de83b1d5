#pragma once
// Document > Mode > 16 Bits/Channel: converts the document; choosing the mode it has does nothing.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TDocumentMode16BitsCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterDocumentMode16BitsMenuCommand();
