/*
 * Records the masks of saved selections by ID and puts them back on undo or redo. For each
 * recorded ID, Restore gives the snapshot the present mask unless it already has one for that ID,
 * then pops the old mask in the wanted directions. A pop finds its selection by ID, so the item
 * must already be in the document's list by then.
 */
#include "document/Core.History.Item.SelectionsData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

using TSelectionsDataLog = TLog<THistoryItemSelectionsDataData>;

void THistoryItemSelectionsDataData::Push(const TSelectionItem* selection) {
  if (selection == nullptr || FItems.contains(selection->ID())) {
    TSelectionsDataLog::Warning("Invalid selection pushed");
    return;
  }
  const TZTKBitmap& mask = selection->Mask();
  TSelectionsDataItem item;
  // An empty mask leaves Data null; the item is still stored, so that Pop can tell "was empty"
  // from "never recorded".
  if (!mask.Empty()) {
    item.Data = std::make_shared<TZTKTileManager>(mask.Width(), mask.Height(), mask.ColorFormat(), TZTKTileSlots::Empty);
    item.Data->MapFilledTiles(*mask.TileManager(), 0, 0, mask.Width(), mask.Height());
  }
  TSelectionsDataLog::Verbose("Pushing data for ID %d ", selection->ID());
  FItems.emplace(selection->ID(), std::move(item));
}

void THistoryItemSelectionsDataData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                             TRestoreDirection direction) {
  for (const auto& [id, item] : FItems) {
    // Tested per ID, because the snapshot may hold some of these selections from an earlier
    // restore and lack others. Their first recorded masks must stay.
    if (snapshot != nullptr && !snapshot->SelectionsData().Contains(id)) {
      TSelectionsDataLog::Verbose("Restore: Pushing selection data for ID %d to snapshot", id);
      snapshot->SelectionsData().Push(document.Selections().GetByID(id));
    }
    if (FPopDirections.Contains(direction)) Pop(document, id, item);
  }
}

void THistoryItemSelectionsDataData::Pop(TDocumentData& document, int32_t selectionID,
                                         const TSelectionsDataItem& item) {
  TSelectionItem* selection = document.Selections().GetByID(selectionID);
  if (selection == nullptr) {
    TSelectionsDataLog::Warning("Invalid selection popped");
    return;
  }
  {
    TZTKUpdateBracket documentUpdate(document.Data());
    TZTKBitmap& mask = selection->Mask();
    TZTKUpdateBracket maskUpdate(mask);
    if (!item.Data) {
      // A null Data means the mask was empty at the push, so whatever it holds now is dropped.
      mask.SetSize(0, 0, TZTKColorFormat::None);
    } else {
      // Size and format are brought back first, because the tiles are mapped over the full
      // recorded width and height.
      if (mask.Width() != item.Data->Width() || mask.Height() != item.Data->Height() ||
          mask.ColorFormat() != item.Data->ColorFormat()) {
        TSelectionsDataLog::Verbose("Restoring bitmap size");
        mask.SetSize(item.Data->Width(), item.Data->Height(), item.Data->ColorFormat());
      }
      mask.TileManager()->MapRecordedTiles(*item.Data, 0, 0, item.Data->Width(), item.Data->Height());
    }
  }
  UpdateRestoreOptions({}, {});
}
