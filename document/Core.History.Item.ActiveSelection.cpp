/*
 * Remembers the active saved selection and makes it active again on undo or redo. The Push
 * overloads that find an item lead to the one taking it, which clears the old record first, so a
 * push without an item leaves nothing to restore. With a snapshot to fill, Restore needs two
 * visits: the first records the current item, the second pops.
 */
#include "document/Core.History.Item.ActiveSelection.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"

using TActiveSelectionLog = TLog<THistoryItemActiveSelectionData>;

void THistoryItemActiveSelectionData::Clear() {
  FSelectionID = -1;
  FSelectionIndex = -1;
}

void THistoryItemActiveSelectionData::Push(const TDocumentData& document, const TSelectionItem* selection) {
  Clear();
  if (selection == nullptr) {
    TActiveSelectionLog::Warning("Invalid selection pushed");
    return;
  }
  TActiveSelectionLog::Verbose("Pushing selection with ID %d", selection->ID());
  FSelectionID = selection->ID();
  // HasData needs both numbers, so a negative index here makes the whole record count as empty.
  FSelectionIndex = document.Selections().IndexOf(selection);
}

void THistoryItemActiveSelectionData::Push(const TDocumentData& document, int32_t selectionIndex) {
  Push(document, document.Selections().Get(selectionIndex));
}

void THistoryItemActiveSelectionData::Push(const TDocumentData* document) {
  if (document == nullptr) {
    Clear();
    return;
  }
  Push(*document, document->Selections().Active());
}

void THistoryItemActiveSelectionData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::ActiveSelection)) {
    TActiveSelectionLog::Verbose("Restore: Pushing to snapshot");
    snapshot->ActiveSelection().Push(&document);
    // The second visit in the restore order pops; without an active item to record it would
    // find the snapshot empty again and never pop.
    if (snapshot->HasData(THistoryItemData::ActiveSelection)) return;
  }
  Pop(document);
  TActiveSelectionLog::Verbose("Popping to document");
}

void THistoryItemActiveSelectionData::Pop(TDocumentData& document) {
  TSelections& selections = document.Selections();
  // The ID is tried first because positions shift: an item recorded at index 2 and now at 0 is
  // activated at 0. The old index 2 serves only when the ID is no longer found.
  int32_t index = selections.IndexOf(FSelectionID);
  if (index < 0) index = FSelectionIndex;
  TActiveSelectionLog::Verbose("Popping active selection to %d", index);
  selections.SetActiveIndex(index);
  UpdateRestoreOptions({}, {});
}
