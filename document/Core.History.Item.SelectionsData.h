#pragma once
// The masks of saved selections, by selection ID, their tiles shared copy-on-write; the first
// push of an ID wins.

#include "document/Core.History.Item.h"

#include <map>
#include <memory>

class TSelectionItem;
class TZTKTileManager;

// An empty mask is recorded without tiles, format None.
struct TSelectionsDataItem {
  std::shared_ptr<TZTKTileManager> Data;
};

class THistoryItemSelectionsDataData : public THistoryItemDirectedData {
public:
  explicit THistoryItemSelectionsDataData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return !FItems.empty(); }
  // Dropping the records' references frees every tile set nobody else holds.
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TSelectionItem* selection);
  bool Contains(int32_t selectionID) const { return FItems.contains(selectionID); }

private:
  void Pop(TDocumentData& document, int32_t selectionID, const TSelectionsDataItem& item);

  std::map<int32_t, TSelectionsDataItem> FItems;
};
