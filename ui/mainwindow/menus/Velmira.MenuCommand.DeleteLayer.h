#pragma once
// Layer > Delete: asks whether to delete the active layer (for a group: with its layers or
// alone), then deletes it, the question and the deletion in one blocked action.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TDeleteLayerCommand : public TLayersHelperMenuCommand {
public:
  using TLayersHelperMenuCommand::TLayersHelperMenuCommand;

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterDeleteLayerMenuCommand();
