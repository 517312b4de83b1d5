/*
 * Keeps the mask tiles and the location of the document's selection and puts them back on undo or
 * redo. Push fills the record from the live selection; Restore first lets the snapshot take the
 * present state, then pops if the direction is among the pop directions. FContents remembers which
 * of the two parts were taken, so a pop leaves the other part of the selection as it is.
 */
#include "document/Core.History.Item.SelectionData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionSnapshot.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Selection.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

using TSelectionDataLog = TLog<THistoryItemSelectionDataData>;
using TContent = THistoryItemSelectionDataContent;

void THistoryItemSelectionDataData::Clear() {
  FData.reset();
  FLocation = {};
  FValid = false;
  FContents = {};
}

void THistoryItemSelectionDataData::Push(const TDocumentData& document) {
  Push(document, {TContent::Mask, TContent::Location});
}

void THistoryItemSelectionDataData::Push(const TDocumentData& document, THistoryItemSelectionDataContents contents) {
  // The old record goes before the presence check, so a push without a selection leaves HasData
  // false instead of keeping an earlier state.
  Clear();
  if (!document.Selection().IsPresent()) {
    TSelectionDataLog::Warning("Invalid document pushed");
    return;
  }
  const TZTKSelection& selection = document.Data().Selection();
  if (contents.Contains(TContent::Mask)) {
    const TZTKBitmap& mask = selection.Mask();
    FData = std::make_shared<TZTKTileManager>(mask.Width(), mask.Height(), mask.ColorFormat(), TZTKTileSlots::Empty);
    FData->MapFilledTiles(*mask.TileManager(), 0, 0, mask.Width(), mask.Height());
  }
  if (contents.Contains(TContent::Location)) FLocation = selection.Location();
  FValid = true;
  FContents = contents;
  TSelectionDataLog::Verbose("Pushing selection");
}

void THistoryItemSelectionDataData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                            TRestoreDirection direction) {
  if (!FValid) return;
  // This has to come before Pop overwrites the selection. A snapshot that already holds selection
  // data is left alone, so its first recorded state stands.
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::SelectionData)) {
    TSelectionDataLog::Verbose("Restore: Pushing selection to snapshot");
    snapshot->SelectionData().Push(document);
  }
  if (FPopDirections.Contains(direction)) Pop(document);
}

void THistoryItemSelectionDataData::Pop(TDocumentData& document) {
  TZTKSelection& selection = document.Data().Selection();
  {
    TZTKUpdateBracket update(selection);
    if (FContents.Contains(TContent::Mask)) {
      TZTKBitmap& mask = selection.Mask();
      // The mapping below spans the recorded size, so the mask must match it first: a 200 by 100
      // record popped onto a 50 by 50 mask resizes the mask to 200 by 100.
      if (mask.Width() != FData->Width() || mask.Height() != FData->Height() ||
          mask.ColorFormat() != FData->ColorFormat()) {
        TSelectionDataLog::Verbose("Restoring bitmap size");
        mask.SetSize(FData->Width(), FData->Height(), FData->ColorFormat());
      }
      mask.TileManager()->MapRecordedTiles(*FData, 0, 0, FData->Width(), FData->Height());
      selection.MaskChanged();
    }
    if (FContents.Contains(TContent::Location)) selection.SetLocation(FLocation);
  }
  // Read after SetLocation, so a recorded location is the one reported.
  UpdateRestoreOptions(SelectionRepaintArea(selection.Location()), {});
}
