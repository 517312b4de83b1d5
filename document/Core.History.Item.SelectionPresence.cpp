/*
 * Replays the creation or deletion of the document's selection by releasing its mask when the
 * restore runs in the direction FRemoveOn. In the opposite direction it changes nothing in the
 * document and reports an empty area.
 */
#include "document/Core.History.Item.SelectionPresence.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionSnapshot.h"
#include "engine/ZTK.UpdateBracket.h"

using TSelectionPresenceLog = TLog<THistoryItemSelectionPresenceData>;

// Valid only while a selection exists, so a creation must be pushed after the selection is made
// and a deletion before it is released.
void THistoryItemSelectionPresenceData::Push(const TDocumentData& document) {
  FValid = document.Selection().IsPresent();
}

void THistoryItemSelectionPresenceData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                                TRestoreDirection direction) {
  if (!FValid) return;
  if (snapshot != nullptr && !snapshot->HasData(FKind)) {
    TSelectionPresenceLog::Verbose("Restore: Pushing selection to snapshot");
    static_cast<THistoryItemSelectionPresenceData&>(snapshot->GetData(FKind)).Push(document);
    // Redo must bring the mask back as well, and the entry of a new selection holds none.
    if (document.Selection().IsPresent() && !snapshot->HasData(THistoryItemData::SelectionData))
      snapshot->SelectionData().Push(document);
  }
  TZTKUpdateBracket update(document.Data());
  TSelectionAccess& selection = document.Selection();
  if (direction != FRemoveOn || !selection.IsPresent()) {
    UpdateRestoreOptions({}, {});
    return;
  }
  // The area is taken before ReleaseMask, while the selection still has the location it covered.
  UpdateRestoreOptions(SelectionRepaintArea(selection.Location()), {});
  selection.ReleaseMask();
}
