#pragma once
// The gradient fill's snapshot of one layer: the state the layer had before the first preview,
// put back before every fill and handed to the history by the apply. Also what every fill of
// this kind records of a layer.

#include "document/Core.History.Item.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

// Records the document's active layer, the layer's properties and all its pixel tiles.
void PushFillLayerState(THistoryItem& item, const TDocumentData& data, const TPixelLayer& layer);

struct THistoryData {
  std::unique_ptr<THistoryItem> Item;
  int32_t DocumentID = -1;
  int32_t LayerIndex = -1;

  // An empty item unless one is held; stores the two values.
  void Allocate(int32_t documentID, int32_t layerIndex);
  // Frees a held item; no item, -1 and -1 afterwards.
  void Release();
  bool IsAllocated() const { return Item != nullptr; }
};
