#pragma once
// A group layer's membership, by group ID: which layers are linked into it, in which order,
// and whether it is expanded.

#include "document/Core.History.Item.h"

#include <map>
#include <vector>

class TPixelLayer;

struct TGroupPropertiesDataItem {
  bool Expanded = true;
  // IDs of the linked layers, in the group's order.
  std::vector<int32_t> Childs;
};

class THistoryItemGroupLayerDataData : public THistoryItemDirectedData {
public:
  explicit THistoryItemGroupLayerDataData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  // Records a group; a layer that is none, no group or recorded already is refused.
  void Push(const TPixelLayer* layer);
  bool Contains(int32_t layerID) const { return FItems.contains(layerID); }
  const TGroupPropertiesDataItem* Item(int32_t layerID) const;
  // For a snapshot: records a group's members as they are now, before a restore changes
  // them; a layer that is none, no group or recorded already is passed over silently.
  void PushToSnapshot(const TPixelLayer* group);

private:
  void Pop(TDocumentData& document, int32_t layerID, const TGroupPropertiesDataItem& item);

  std::map<int32_t, TGroupPropertiesDataItem> FItems;
};
