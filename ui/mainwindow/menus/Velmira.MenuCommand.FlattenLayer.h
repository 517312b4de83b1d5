#pragma once
// Layer > Flatten Document: merges every layer into the background.

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TFlattenLayerCommand : public TRunCommandMenuCommand {
public:
  using TRunCommandMenuCommand::TRunCommandMenuCommand;

protected:
  bool IsEnabled() override;
  TMenuCommandRun Run() override;
};

} // namespace MenuCommands

void RegisterFlattenLayerMenuCommand();
