/*
 * Brings back the name and location of saved selections, which are stored and set together.
 * Restore walks the recorded IDs, lets the snapshot take the present values of those it lacks, and
 * then pops if the direction is wanted.
 */
#include "document/Core.History.Item.SelectionsProperties.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

using TSelectionsPropertiesLog = TLog<THistoryItemSelectionsPropertiesData>;

void THistoryItemSelectionsPropertiesData::Push(const TSelectionItem* selection) {
  // A second push of an ID is refused, so the record keeps the values from before the first
  // change.
  if (selection == nullptr || FItems.contains(selection->ID())) {
    TSelectionsPropertiesLog::Warning("Invalid selection pushed");
    return;
  }
  TSelectionsPropertiesLog::Verbose("Pushing properties for ID %d", selection->ID());
  FItems.emplace(selection->ID(), TSelectionsPropertiesDataItem{selection->Name(), selection->Location()});
}

void THistoryItemSelectionsPropertiesData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                                   TRestoreDirection direction) {
  for (const auto& [id, item] : FItems) {
    // Must run before Pop, which overwrites the very values the snapshot needs for the way back.
    if (snapshot != nullptr && !snapshot->SelectionsProperties().Contains(id)) {
      TSelectionsPropertiesLog::Verbose("Restore: Pushing properties for ID %d to snapshot", id);
      snapshot->SelectionsProperties().Push(document.Selections().GetByID(id));
    }
    if (FPopDirections.Contains(direction)) Pop(document, id, item);
  }
}

void THistoryItemSelectionsPropertiesData::Pop(TDocumentData& document, int32_t selectionID,
                                               const TSelectionsPropertiesDataItem& item) {
  TSelectionItem* selection = document.Selections().GetByID(selectionID);
  // The selection may not be in the list at this point; then nothing is set and no restore options
  // are reported.
  if (selection == nullptr) {
    TSelectionsPropertiesLog::Warning("Invalid selection popped");
    return;
  }
  {
    // Holds both setters within one update of the document.
    TZTKUpdateBracket update(document.Data());
    selection->SetName(item.Name);
    selection->SetLocation(item.Location);
  }
  UpdateRestoreOptions({}, {});
}
