/*
 * Selects the whole canvas of a document that has no selection. Execute creates the mask through
 * SelectCanvas first and records it afterwards as a creation, because there is no earlier mask to
 * keep. That order relies on CanExecute having refused a document with a selection; Execute does
 * not test for one again.
 */
#include "commands/Velmira.Command.SelectAll.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"

TSize SelectCanvas(TDocumentData& document) {
  document.Selection().CreateMask(ZTKChannel16Full);
  // Read after the fill, so it describes the new mask. Execute takes a side below 1 as failure and
  // records nothing.
  return MaskSize(document);
}

TSelectAllCommand::TSelectAllCommand(std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TSelectAllCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TSelectAllCommandParameter>(parameter)) return TCanExecuteResult::InvalidParameter;
  if (FDocumentData->Selection().IsPresent()) return TCanExecuteResult::NotSupported;
  // The mask is a single channel of the canvas size: 4000 by 3000 needs 12,000,000 bytes at one
  // byte a pixel and 24,000,000 at two.
  const int64_t estimate =
      BitmapBytes(FDocumentData->Width(), FDocumentData->Height(), GrayBytesPerPixel(*FDocumentData));
  if (!IsVirtualMemoryOk(*FCheck, estimate)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TSelectAllCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TSelectAllCommandParameter>(parameter)) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  const TSize size = SelectCanvas(*FDocumentData);
  if (size.cx < 1 || size.cy < 1) return false;
  {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Select canvas"));
    // Without an item there is nothing to record into, and the selection is still made.
    if (THistoryItem* item = entry.Item()) PushSelectionCreation(*item, *FDocumentData);
  }
  FDocumentData->SetModified(true);
  return true;
}

void TSelectAllCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSelectAllCommand() {
  RegisterCommand<TSelectAllCommand, TSelectAllCommandParameter>(TCommandName::SelectAll);
}
