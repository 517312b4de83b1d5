/*
 * Records size, resolution and mode together and puts them back in one Adjust call, if the
 * direction is allowed.
 */
#include "document/Core.History.Item.DocumentSnapshot.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

THistoryItemDocumentSnapshotData::THistoryItemDocumentSnapshotData(THistoryItem& historyItem)
    : THistoryItemDirectedData(historyItem) {}

void THistoryItemDocumentSnapshotData::Clear() {
  FSize = {-1, -1};
  FDpi = -1;
  FMode = TZTKColorMode::None;
  FValid = false;
}

void THistoryItemDocumentSnapshotData::Push(const TDocumentData& document) {
  FSize = {document.Width(), document.Height()};
  FDpi = document.Dpi();
  FMode = document.Mode();
  FValid = true;
}

void THistoryItemDocumentSnapshotData::Restore(TDocumentData& document, THistoryItem*, TRestoreDirection direction) {
  if (!FValid || !FPopDirections.Contains(direction)) return;
  TRestoreOptionsFlags flags;
  // The sizes are compared before Adjust, since afterwards they would match. Going from 1000 x 600
  // back to 800 x 600 sets both flags; a change of resolution alone sets none.
  if (FSize.cx != document.Width() || FSize.cy != document.Height())
    flags = {TRestoreOptionsFlag::Invalidate, TRestoreOptionsFlag::Resize};
  {
    TZTKUpdateBracket update(document.Data());
    document.Data().Adjust(FSize.cx, FSize.cy, FDpi, FMode);
  }
  // Read after Adjust, the bounds are those of the restored size.
  UpdateRestoreOptions(document.Bounds(), flags);
}
