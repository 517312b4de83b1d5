#include "document/Core.History.Item.LayerList.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<TPixelLayer> NewLayer(TLayerStyle style, int32_t id) {
  switch (style) {
    case TLayerStyle::Text:
      return std::make_unique<TTextLayer>(id);
    case TLayerStyle::Group:
      return std::make_unique<TGroupLayer>(id);
    case TLayerStyle::Pixel:
      break;
  }
  return std::make_unique<TPixelLayer>(id);
}

}  // namespace

THistoryItemLayerListData::THistoryItemLayerListData(THistoryItem& historyItem, THistoryItemData kind,
                                                     TRestoreDirection recreateOn)
    : THistoryItemCustomData(historyItem), FKind(kind), FRecreateOn(recreateOn) {}

void THistoryItemLayerListData::Push(const TPixelLayer* layer) {
  if (layer == nullptr) {
    Warning("Invalid layer pushed");
    return;
  }
  // The class to make again: a text layer turned into pixels stays a text layer object, which
  // the undo of that turn converts back.
  const bool textObject = dynamic_cast<const TTextLayer*>(layer) != nullptr;
  Push(layer->ID(), layer->Index(), textObject ? TLayerStyle::Text : layer->Style());
}

void THistoryItemLayerListData::Push(int32_t layerID, int32_t index, TLayerStyle style) {
  if (FItems.contains(layerID)) {
    Warning("Invalid layer id pushed");
    return;
  }
  Verbose("Pushing layer with ID %d", layerID);
  FItems[layerID] = {style, index};
}

void THistoryItemLayerListData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                        TRestoreDirection direction) {
  if (snapshot != nullptr) {
    // The indices recorded here are those of the moment each entry is undone, not of the
    // newest state; the newest order itself brings every layer back to its place on redo.
    if (!snapshot->HasData(THistoryItemData::LayerArrangement)) snapshot->LayerArrangement().Push(document);
    auto& shot = static_cast<THistoryItemLayerListData&>(snapshot->GetData(FKind));
    for (const auto& [id, item] : FItems) {
      if (shot.Contains(id)) continue;
      Verbose("Restore: Pushing layer with ID %d to snapshot", id);
      // A deleted layer may be gone now: its own record stands for it.
      if (FKind == THistoryItemData::LayerDeletion)
        shot.Push(id, item.Index, item.Style);
      else
        shot.Push(document.Layer().GetByID(id));
    }
    // Removing a layer takes it out of its group: the group's list as it is now, for redo.
    if (direction != FRecreateOn)
      for (const auto& [id, item] : FItems)
        if (const TPixelLayer* layer = document.Layer().GetByID(id))
          snapshot->GroupLayerData().PushToSnapshot(layer->Master());
  }
  // Layers made again in ascending order of their recorded index each land on it: every
  // later one goes above them.
  std::vector<std::pair<int32_t, int32_t>> byIndex;
  for (const auto& [id, item] : FItems) byIndex.emplace_back(item.Index, id);
  std::sort(byIndex.begin(), byIndex.end());
  for (const auto& [index, id] : byIndex) Pop(document, id, FItems.at(id), direction);
}

void THistoryItemLayerListData::Pop(TDocumentData& document, int32_t layerID, const TLayerListItem& item,
                                    TRestoreDirection direction) {
  TPixelLayer* layer = document.Layer().GetByID(layerID);
  TZTKUpdateBracket update(document.Data());
  if (direction == FRecreateOn) {
    if (layer == nullptr) {
      // An empty layer: the entry's property, pixel, text and group records fill it.
      auto made = NewLayer(item.Style, layerID);
      TPixelLayer* raw = made.get();
      document.Data().Layers().InsertItem(std::move(made));
      raw->SetIndex(item.Index);
    }
    UpdateRestoreOptions({}, {});
    return;
  }
  if (layer == nullptr) return;
  UpdateRestoreOptions(layer->Bounds(), {TRestoreOptionsFlag::Invalidate});
  if (TGroupLayer* master = layer->Master()) master->UnlinkLayer(layer);
  document.Data().Layers().Delete(layer->Index());
}

void THistoryItemLayerCreationData::Warning(const char* text) const {
  TLog<THistoryItemLayerCreationData>::Warning(text);
}

void THistoryItemLayerCreationData::Verbose(TFormatFor<int32_t> text, int32_t id) const {
  TLog<THistoryItemLayerCreationData>::Verbose(text, id);
}

void THistoryItemLayerDeletionData::Warning(const char* text) const {
  TLog<THistoryItemLayerDeletionData>::Warning(text);
}

void THistoryItemLayerDeletionData::Verbose(TFormatFor<int32_t> text, int32_t id) const {
  TLog<THistoryItemLayerDeletionData>::Verbose(text, id);
}
