#pragma once
// Layer > Clear Impasto...: asks whether to bake the impasto's lighting into the pixels first,
// then removes the active layer's impasto either way, in one blocked action.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerDialog.h"

namespace MenuCommands {

class TRemoveLayerImpastoCommand : public TLayersHelperMenuCommand {
public:
  using TLayersHelperMenuCommand::TLayersHelperMenuCommand;

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterRemoveLayerImpastoMenuCommand();
