/*
 * Replaces the selection by one of the whole canvas and keeps the old one for undo. CanExecute
 * leaves the decision to the check shared by the selection commands. Execute shows the progress,
 * records the selection data and only then selects the canvas, because the entry has to read the
 * old mask before it is replaced.
 */
#include "commands/Velmira.Command.GrowSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SelectInverse.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"

TGrowSelectionCommand::TGrowSelectionCommand(std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TGrowSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  return CanChangeSelection(FDocumentData, ParameterAs<TGrowSelectionCommandParameter>(parameter) != nullptr, *FCheck,
                            1);
}

bool TGrowSelectionCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TGrowSelectionCommandParameter>(parameter)) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  {
    // The inner braces end the entry before the selection changes, while the progress display
    // stays up until Execute returns.
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Grow"));
    if (THistoryItem* item = entry.Item()) item->SelectionData().Push(*FDocumentData);
  }
  SelectCanvas(*FDocumentData);
  // If no selection exists afterwards, the command reports failure and does not set the modified
  // flag.
  if (!FDocumentData->Selection().IsPresent()) return false;
  FDocumentData->SetModified(true);
  return true;
}

void TGrowSelectionCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterGrowSelectionCommand() {
  RegisterCommand<TGrowSelectionCommand, TGrowSelectionCommandParameter>(TCommandName::GrowSelection);
}
