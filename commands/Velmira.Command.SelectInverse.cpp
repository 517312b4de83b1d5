/*
 * Replaces the live selection with its complement. CanExecute leaves its decision to
 * CanChangeSelection, a free function that other commands can share. Execute records the present
 * mask and then inverts it in place, and Update passes the result to the validator, since an
 * inversion can leave nothing selected.
 */
#include "commands/Velmira.Command.SelectInverse.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.Selection.Inverter.h"

// The null test has to come first, because the later ones read the document. The parameter arrives
// as a plain bool, which keeps this function independent of the parameter type of the calling
// command.
TCanExecuteResult CanChangeSelection(TDocumentData* document, bool parameterOk, ICheck& check, int64_t copies) {
  if (!document || !parameterOk) return TCanExecuteResult::InvalidParameter;
  if (!document->Selection().IsPresent()) return TCanExecuteResult::NotSupported;
  // A mask of 12,000,000 bytes with copies 2 has to find 24,000,000 bytes free.
  if (!IsVirtualMemoryOk(check, BitmapBytes(document->Selection().Mask()) * copies))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

TSelectInverseCommand::TSelectInverseCommand(std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                             std::shared_ptr<ISelectionValidator> selectionValidator)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress),
                            std::move(selectionValidator)) {}

TCanExecuteResult TSelectInverseCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  // One copy is enough: the inverter works on the mask in the document, and the history holds the
  // old one.
  return CanChangeSelection(FDocumentData, ParameterAs<TSelectInverseCommandParameter>(parameter) != nullptr, *FCheck,
                            1);
}

bool TSelectInverseCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TSelectInverseCommandParameter>(parameter)) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Select inverse"));
    // Has to come before Invert, or undo would restore the inverted mask.
    if (THistoryItem* item = entry.Item()) item->SelectionData().Push(*FDocumentData);
  }
  if (!TSelectionInverter(*FDocumentData).Invert()) return false;
  // Reached after a successful inversion alone, so a failure does not mark the document as
  // changed.
  FDocumentData->SetModified(true);
  return true;
}

void TSelectInverseCommand::Update(std::shared_ptr<IDocument>& document) { ValidateSelection(document); }

void RegisterSelectInverseCommand() {
  RegisterCommand<TSelectInverseCommand, TSelectInverseCommandParameter>(TCommandName::SelectInverse);
}
