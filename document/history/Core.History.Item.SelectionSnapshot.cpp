#include "document/history/Core.History.Item.SelectionSnapshot.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Rounding.h"

TRect SelectionRepaintArea(const TFloatRect& location) {
  return {RoundCoordinate(location.Left) - 1, RoundCoordinate(location.Top) - 1,
          RoundCoordinate(location.Right) + 1, RoundCoordinate(location.Bottom) + 1};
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
