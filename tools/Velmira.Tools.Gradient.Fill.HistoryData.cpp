/*
 * Keeps one layer's earlier state in a record that is filled in two steps: Allocate makes sure an
 * item exists, then PushFillLayerState writes the layer into it. Release brings the record back to
 * its unallocated state.
 */
#include "tools/Velmira.Tools.Gradient.Fill.HistoryData.h"

#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"

void PushFillLayerState(THistoryItem& item, const TDocumentData& data, const TPixelLayer& layer) {
  item.ActiveLayer().Push(data);
  item.LayerProperties().Push(&layer);
  item.PixelLayerData().Push(&layer);
}

void THistoryData::Allocate(int32_t documentID, int32_t layerIndex) {
  // A held item keeps its contents on a second call; just the two numbers are replaced.
  if (!Item)
    Item = std::make_unique<THistoryItem>();
  DocumentID = documentID;
  LayerIndex = layerIndex;
}

void THistoryData::Release() {
  Item.reset();
  DocumentID = -1;
  LayerIndex = -1;
}
