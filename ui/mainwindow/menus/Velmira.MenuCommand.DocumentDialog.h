#pragma once
// Document > Duplicate..., Fill..., Impasto..., Deskew... and Rotate Canvas > Arbitrary...; Select >
// Feather..., Modify..., Load Selection... and Save Selection...; View > New Guide...: a dialog,
// then its command with what it answers. They are offered only while their dialog exists and a
// document is open (with a selection to feather, modify or save, with a saved selection to
// load, with a visible pixel layer holding pixels to fill); the free turn asks first whether text layers may be rasterized.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.DocumentDialogs.h"

namespace MenuCommands {

class TDocumentDialogCommand : public TMenuCommand {
public:
  // dialogs may be null: the item then stays disabled.
  TDocumentDialogCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                         std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IDocumentDialogs> dialogs,
                         TDocumentDialogKind kind, TCommandName command);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IDocumentDialogs> FDialogs;
  TDocumentDialogKind FKind;
  TCommandName FCommand;
};

} // namespace MenuCommands

// TRotateDocumentFreeCommand, TDeskewCommand, TDuplicateDocumentCommand,
// TImpastoPropertiesCommand, TSelectFeatherCommand, TSelectModifyCommand, TLoadSelectionCommand,
// TSaveSelectionCommand, TNewGuideCommand and TFillDocumentCommand.
void RegisterDocumentDialogMenuCommands();
