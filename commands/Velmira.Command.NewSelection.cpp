/*
 * Adds an empty saved selection covering the document's bounds and records it so that undo removes
 * it and redo restores it. Execute reads the active index, adds the item, and only then opens the
 * history entry, since the entry needs both the old index and the new item. The recording itself
 * is a separate function that works on an entry the caller has already opened.
 */
#include "commands/Velmira.Command.NewSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsPresence.h"
#include "document/Core.History.Item.SelectionsProperties.h"

void PushSelectionsCreation(THistoryItem& item, const TDocumentData& document, const TSelectionItem& selection,
                            int32_t previousActive) {
  // Into an empty list the new item itself is recorded: undo finds it gone and leaves none
  // active, and redo makes it active again instead of leaving the list without an active item.
  if (previousActive >= 0)
    item.ActiveSelection().Push(document, previousActive);
  else
    item.ActiveSelection().Push(document, &selection);
  // Properties and mask are restored by redo only. Undo removes the whole item, so it has nothing
  // to write them back into. SelectionsData below is limited for the same reason.
  item.SelectionsProperties().SetPopDirections(TRestoreDirections{TRestoreDirection::Forward});
  item.SelectionsProperties().Push(&selection);
  item.SelectionsData().SetPopDirections(TRestoreDirections{TRestoreDirection::Forward});
  item.SelectionsData().Push(&selection);
  item.SelectionsCreation().Push(&document, &selection);
}

const TEventsPropertyList& TNewSelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TNewSelectionCommandParameter>().UnicodeString("Name", &TNewSelectionCommandParameter::Name);
  return properties;
}

TNewSelectionCommand::TNewSelectionCommand(std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

TCanExecuteResult TNewSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                   const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  if (!data || !ParameterAs<TNewSelectionCommandParameter>(parameter)) return TCanExecuteResult::InvalidParameter;
  if (!FCheck->IsSizeOk(data->Width(), data->Height())) return TCanExecuteResult::SizeNotSupported;
  // A saved selection is a single gray bitmap of the document's size, so the estimate uses the
  // gray pixel size and not that of a colour layer.
  if (!IsVirtualMemoryOk(*FCheck, BitmapBytes(data->Width(), data->Height(), GrayBytesPerPixel(*data))))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TNewSelectionCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TNewSelectionCommandParameter>(parameter);
  if (!data || !values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  // Must be read before Add, which makes the new item active. If item 2 was active, 2 is recorded
  // and undo returns to it; an empty list gives -1, and the new item is recorded instead.
  const int32_t previousActive = data->Selections().ActiveIndex();
  const TSelectionItem* selection = data->Selections().Add(values->Name, data->Bounds());
  // When nothing was added, no history entry is opened and the document is not marked as modified.
  if (!selection) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("New selection"));
    // The item may be missing; the selection then stays in the document without being recorded.
    if (THistoryItem* item = entry.Item()) PushSelectionsCreation(*item, *data, *selection, previousActive);
  }
  data->SetModified(true);
  return true;
}

void TNewSelectionCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterNewSelectionCommand() {
  RegisterCommand<TNewSelectionCommand, TNewSelectionCommandParameter>(TCommandName::NewSelection);
}
