/*
 * Switches the engine document back to a recorded colour mode, in either direction, after saving
 * the current mode to the snapshot.
 */
#include "document/Core.History.Item.ColorMode.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

using TColorModeLog = TLog<THistoryItemColorModeData>;

void THistoryItemColorModeData::Push(const TDocumentData& document) {
  FColorMode = document.Mode();
}

void THistoryItemColorModeData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::ColorMode)) {
    TColorModeLog::Verbose("Restore: Pushing color mode to snapshot");
    // This must precede Pop, which overwrites the mode being saved.
    snapshot->ColorMode().Push(document);
  }
  Pop(document);
}

void THistoryItemColorModeData::Pop(TDocumentData& document) {
  // With the mode already right, nothing is adjusted and no redraw is requested.
  if (document.Mode() == FColorMode) {
    UpdateRestoreOptions({}, {});
    return;
  }
  {
    TZTKDocument& data = document.Data();
    TZTKUpdateBracket update(data);
    // Size and resolution are passed back as they are, so only the mode differs.
    data.Adjust(data.Width(), data.Height(), data.DPI(), FColorMode);
  }
  UpdateRestoreOptions(document.Bounds(), {TRestoreOptionsFlag::Invalidate});
}
