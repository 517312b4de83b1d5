#include "document/Core.History.Item.ActiveLayer.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"

using TActiveLayerLog = TLog<THistoryItemActiveLayerData>;

void THistoryItemActiveLayerData::Clear() {
  FLayerID = -1;
  FLayerIndex = -1;
}

void THistoryItemActiveLayerData::Push(const TPixelLayer* layer) {
  Clear();
  if (layer == nullptr) {
    TActiveLayerLog::Warning("Invalid layer pushed");
    return;
  }
  TActiveLayerLog::Verbose("Pushing layer with ID %d", layer->ID());
  FLayerID = layer->ID();
  FLayerIndex = layer->Index();
}

void THistoryItemActiveLayerData::Push(const TDocumentData& document) {
  Push(document.Layer().Active());
}

void THistoryItemActiveLayerData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::ActiveLayer)) {
    TActiveLayerLog::Verbose("Restore: Pushing to snapshot");
    snapshot->ActiveLayer().Push(document);
    // The second visit in the restore order pops; without an active layer to record it would
    // find the snapshot empty again and never pop.
    if (snapshot->HasData(THistoryItemData::ActiveLayer)) return;
  }
  Pop(document);
  TActiveLayerLog::Verbose("Popping to document");
}

void THistoryItemActiveLayerData::Pop(TDocumentData& document) {
  TLayerAccess& layers = document.Layer();
  int32_t index = layers.IndexOf(FLayerID);
  if (index < 0) index = FLayerIndex;
  const TPixelLayer* layer = layers.GetLayer(index);
  if (layer != nullptr && layer->Options().Contains(TLayerOption::Grouped) &&
      !layer->Options().Contains(TLayerOption::Expanded)) {
    // A member of a collapsed group is not shown: its group stands for it.
    TActiveLayerLog::Warning("Layer is invisible");
    if (layer->Master() != nullptr) index = layer->Master()->Index();
  }
  TActiveLayerLog::Verbose("Popping active layer to %d", index);
  layers.SetActiveIndex(index);
  UpdateRestoreOptions({}, {});
}
