/*
 * Records the live selection and then releases its mask. The record has to come first, because the
 * mask is what undo needs to bring the selection back. Saved selections are not involved.
 */
#include "commands/Velmira.Command.Deselect.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"

TDeselectAllCommand::TDeselectAllCommand(std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TDeselectAllCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TDeselectCommandParameter>(parameter)) return TCanExecuteResult::InvalidParameter;
  // With no selection there is nothing to drop, so the command is refused and makes no empty undo
  // step.
  return FDocumentData->Selection().IsPresent() ? TCanExecuteResult::Ok : TCanExecuteResult::NotSupported;
}

bool TDeselectAllCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TDeselectCommandParameter>(parameter)) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Deselect"));
    if (THistoryItem* item = entry.Item()) {
      item->SelectionDeletion().Push(*FDocumentData);
      // The mask is restored on undo only; on redo the selection is dropped again and needs no
      // data.
      item->SelectionData().SetPopDirections(TRestoreDirections{TRestoreDirection::Back});
      item->SelectionData().Push(*FDocumentData);
    }
  }
  FDocumentData->Selection().ReleaseMask();
  // Success is judged by the result: if a selection is still there, the command reports false and
  // does not mark the document as modified.
  if (FDocumentData->Selection().IsPresent()) return false;
  FDocumentData->SetModified(true);
  return true;
}

void TDeselectAllCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterDeselectCommand() {
  RegisterCommand<TDeselectAllCommand, TDeselectCommandParameter>(TCommandName::Deselect);
}
