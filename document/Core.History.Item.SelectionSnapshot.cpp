/*
 * Remembers whether the document lacked a selection at the push and, when popped, releases one
 * that has appeared since; a record made with a selection present changes nothing.
 */
#include "document/Core.History.Item.SelectionSnapshot.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"

// Example: Left 10.5 rounds to 10 and gives 9, Right 20.5 rounds to 20 and gives 21.
TRect SelectionRepaintArea(const TFloatRect& location) {
  return {RoundToInt32(location.Left) - 1, RoundToInt32(location.Top) - 1,
          RoundToInt32(location.Right) + 1, RoundToInt32(location.Bottom) + 1};
}

void THistoryItemSelectionSnapshotData::Clear() {
  FValid = false;
  FDelete = false;
}

void THistoryItemSelectionSnapshotData::Push(const TDocumentData& document) {
  Clear();
  FValid = true;
  FDelete = !document.Selection().IsPresent();
}

void THistoryItemSelectionSnapshotData::Restore(TDocumentData& document, THistoryItem*, TRestoreDirection direction) {
  if (!FValid || !FPopDirections.Contains(direction) || !FDelete) return;
  TSelectionAccess& selection = document.Selection();
  if (!selection.IsPresent()) return;
  UpdateRestoreOptions(SelectionRepaintArea(selection.Location()), {});
  selection.ReleaseMask();
}
