#pragma once
// Which layer was active, by ID and by index for when the layer is gone.

#include "document/Core.History.Item.h"

class TPixelLayer;

class THistoryItemActiveLayerData : public THistoryItemCustomData {
public:
  explicit THistoryItemActiveLayerData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  bool HasData() const override { return FLayerID >= 0 && FLayerIndex >= 0; }
  void Clear() override;
  // With a snapshot still without an active layer, only records into it: the item's second
  // visit in the restore order pops.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TPixelLayer* layer);
  void Push(const TDocumentData& document);

  int32_t LayerID() const { return FLayerID; }
  int32_t LayerIndex() const { return FLayerIndex; }

private:
  void Pop(TDocumentData& document);

  int32_t FLayerID = -1;
  int32_t FLayerIndex = -1;
};
