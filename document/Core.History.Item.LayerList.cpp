#include "document/Core.History.Item.LayerList.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.UpdateBracket.h"

#include <memory>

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
  Push(layer->ID(), layer->Index(), layer->Style());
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
  for (const auto& [id, item] : FItems) {
    if (snapshot != nullptr) {
      auto& shot = static_cast<THistoryItemLayerListData&>(snapshot->GetData(FKind));
      if (!shot.Contains(id)) {
        Verbose("Restore: Pushing layer with ID %d to snapshot", id);
        // A deleted layer may be gone now: its own record stands for it.
        if (FKind == THistoryItemData::LayerDeletion)
          shot.Push(id, item.Index, item.Style);
        else
          shot.Push(document.Layer().GetByID(id));
      }
    }
    Pop(document, id, item, direction);
  }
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
