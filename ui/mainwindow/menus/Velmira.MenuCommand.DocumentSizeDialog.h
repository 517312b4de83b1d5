#pragma once
// Document > Document Size, Document > Canvas Size and Layer > Content-Aware Scale: a size
// dialog, then its command with what it answers. They are offered only while their dialog
// exists and there is something to size.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.DocumentSizeDialogs.h"

namespace MenuCommands {

class TDocumentSizeDialogCommand : public TMenuCommand {
public:
  // dialogs may be null: the item then stays disabled.
  TDocumentSizeDialogCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                             std::shared_ptr<ICommandFactory> commandFactory,
                             std::shared_ptr<IDocumentSizeDialogs> dialogs, TDocumentSizeDialogKind kind,
                             TCommandName command);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IDocumentSizeDialogs> FDialogs;
  TDocumentSizeDialogKind FKind;
  TCommandName FCommand;
};

} // namespace MenuCommands

// TDocumentSizeCommand, TCanvasSizeCommand and TSeamCarveLayerCommand.
void RegisterDocumentSizeDialogMenuCommands();
