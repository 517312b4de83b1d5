/*
 * Declares the record that carries the name and location of saved selections through undo and
 * redo.
 */
#pragma once
// The name and place of saved selections, by selection ID; the first push of an ID wins.

#include "document/Core.History.Item.h"

#include <QString>

#include <map>

class TSelectionItem;

// Both values are taken in one push and set in one pop, so a change to either one restores the
// pair.
struct TSelectionsPropertiesDataItem {
  QString Name;
  TRect Location;
};

class THistoryItemSelectionsPropertiesData : public THistoryItemDirectedData {
public:
  explicit THistoryItemSelectionsPropertiesData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TSelectionItem* selection);
  bool Contains(int32_t selectionID) const { return FItems.contains(selectionID); }

private:
  void Pop(TDocumentData& document, int32_t selectionID, const TSelectionsPropertiesDataItem& item);

  // HasData and Contains read this map directly, so an entry must exist only for a selection that
  // was really recorded.
  std::map<int32_t, TSelectionsPropertiesDataItem> FItems;
};
