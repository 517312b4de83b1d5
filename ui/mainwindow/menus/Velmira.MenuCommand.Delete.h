#pragma once
// Edit > Delete and the layers palette's Delete key: clears the selected part of the active
// pixel layer. The background layer is filled through the fill dialog instead; the item is
// offered only where the command it would run is registered.

#include "commands/Velmira.MenuCommand.h"

namespace MenuCommands {

class TDeleteCommand : public TMenuCommand {
public:
  // canClear: ClearLayerContent is registered; canFill: FillLayer and its dialog are.
  TDeleteCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                 bool canClear, bool canFill);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  bool FCanClear;
  bool FCanFill;
};

} // namespace MenuCommands

void RegisterDeleteMenuCommand();
