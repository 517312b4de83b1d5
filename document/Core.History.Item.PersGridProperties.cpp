/*
 * Takes a copy of the document's perspective grid settings and writes it back on undo or redo.
 * Push fills the fields and sets FValid last; Restore does nothing without that flag, hands the
 * present settings to a snapshot that has none, and then lets Pop write the recorded ones.
 */
#include "document/Core.History.Item.PersGridProperties.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

using TPersGridPropertiesLog = TLog<THistoryItemPersGridPropertiesData>;

void THistoryItemPersGridPropertiesData::Clear() {
  FValid = FVisible = FHVisible = FVVisible = false;
  FPoint1 = FPoint2 = {0, 0};
  FSpacing = 0;
  FHColor = FVColor = {0, 0, 0};
}

void THistoryItemPersGridPropertiesData::Push(const TDocumentData* document) {
  // Clearing comes before the null check, so a failed push leaves no record at all instead of the
  // previous one.
  Clear();
  if (document == nullptr) {
    TPersGridPropertiesLog::Warning("Invalid document pushed");
    return;
  }
  const TGridAccess& grid = document->Grid();
  FVisible = grid.PerspectiveVisible();
  FHVisible = grid.PerspectiveHVisible();
  FVVisible = grid.PerspectiveVVisible();
  FPoint1 = grid.PerspectivePoint1();
  FPoint2 = grid.PerspectivePoint2();
  FSpacing = grid.PerspectiveSpacing();
  FHColor = grid.PerspectiveHColor();
  FVColor = grid.PerspectiveVColor();
  // HasData reads this flag alone: a hidden grid with zero spacing is still a record to restore.
  FValid = true;
  TPersGridPropertiesLog::Verbose("Pushing perspective grid properties");
}

void THistoryItemPersGridPropertiesData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::PersGridProperties)) {
    TPersGridPropertiesLog::Verbose("Restore: Pushing perspective grid properties to snapshot");
    // Has to run before Pop, which overwrites the settings being copied here.
    snapshot->PersGridProperties().Push(&document);
  }
  Pop(document);
}

void THistoryItemPersGridPropertiesData::Pop(TDocumentData& document) {
  {
    TZTKUpdateBracket update(document.Data());
    TGridAccess& grid = document.Grid();
    grid.SetPerspectiveVisible(FVisible);
    grid.SetPerspectiveHVisible(FHVisible);
    grid.SetPerspectiveVVisible(FVVisible);
    grid.SetPerspectivePoint1(FPoint1);
    grid.SetPerspectivePoint2(FPoint2);
    grid.SetPerspectiveSpacing(FSpacing);
    grid.SetPerspectiveHColor(FHColor);
    grid.SetPerspectiveVColor(FVColor);
  }
  UpdateRestoreOptions({}, {TRestoreOptionsFlag::UpdateViewport});
}
