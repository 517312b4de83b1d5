#pragma once
// Edit > Delete and the layers palette's Delete key: clears the selected part of the active
// pixel layer. The background layer is filled through the fill dialog instead; the item is
// offered only where the command it would run is registered.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.DocumentDialogs.h"

namespace MenuCommands {

class TDeleteCommand : public TMenuCommand {
public:
  // canClear: ClearLayerContent is registered; fillDialogs, when FillLayer is registered: the
  // dialogs that give the background's fill dialog, else null.
  TDeleteCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                 bool canClear, std::shared_ptr<IDocumentDialogs> fillDialogs);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  bool FCanClear;
  std::shared_ptr<IDocumentDialogs> FFillDialogs;
};

} // namespace MenuCommands

void RegisterDeleteMenuCommand();
