/*
 * Deletes or re-creates saved selections by ID as undo and redo cross their creation or deletion.
 * FRemoveOn decides which direction deletes, and the other direction adds the item at its recorded
 * index. Restore records into the snapshot's data of the same FKind before it changes the list,
 * and it pops in both directions.
 */
#include "document/Core.History.Item.SelectionsPresence.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

using TSelectionsPresenceLog = TLog<THistoryItemSelectionsPresenceData>;

void THistoryItemSelectionsPresenceData::Push(const TDocumentData* document, const TSelectionItem* selection) {
  if (document == nullptr || selection == nullptr || FItems.contains(selection->ID())) {
    TSelectionsPresenceLog::Warning("Invalid selection pushed");
    return;
  }
  Push(selection->ID(), document->Selections().IndexOf(selection));
}

// Restore calls this overload directly for deleted items, which may no longer be in the list to
// take an index from, so it makes its own duplicate check.
void THistoryItemSelectionsPresenceData::Push(int32_t selectionID, int32_t selectionIndex) {
  if (FItems.contains(selectionID)) {
    TSelectionsPresenceLog::Warning("Invalid selection pushed");
    return;
  }
  TSelectionsPresenceLog::Verbose("Pushing selection with ID %d", selectionID);
  FItems.emplace(selectionID, TSelectionsPresenceItem{selectionIndex});
}

void THistoryItemSelectionsPresenceData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                                 TRestoreDirection direction) {
  for (const auto& [id, item] : FItems) {
    if (snapshot != nullptr) {
      auto& shot = static_cast<THistoryItemSelectionsPresenceData&>(snapshot->GetData(FKind));
      // An ID the snapshot already holds keeps the index recorded first.
      if (!shot.Contains(id)) {
        TSelectionsPresenceLog::Verbose("Restore: Pushing selection with ID %d to snapshot", id);
        // A created item is recorded as it stands now; a deleted one at the index it had.
        if (FRemoveOn == TRestoreDirection::Back)
          shot.Push(&document, document.Selections().GetByID(id));
        else
          shot.Push(id, item.Index);
      }
    }
    Pop(document, id, item.Index, direction);
  }
}

void THistoryItemSelectionsPresenceData::Pop(TDocumentData& document, int32_t selectionID, int32_t index,
                                             TRestoreDirection direction) {
  TZTKUpdateBracket update(document.Data());
  TSelections& selections = document.Selections();
  // The place is looked up afresh, since other changes may have shifted the list. An item recorded
  // at index 2 that now stands at 1 is deleted at 1.
  const int32_t current = selections.IndexOf(selectionID);
  if (direction == FRemoveOn) {
    if (current >= 0) selections.Delete(current);
  } else if (current < 0) {
    // Reached only when the ID is absent, so an item already in the list is not added twice.
    selections.Add(selectionID, index);
  }
  UpdateRestoreOptions({}, {});
}
