#pragma once
// The index of every layer, by ID, before layers are reordered.

#include "document/Core.History.Item.h"

#include <map>

class THistoryItemLayerArrangementData : public THistoryItemCustomData {
public:
  explicit THistoryItemLayerArrangementData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  // Pops in either direction.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData& document);

private:
  void Pop(TDocumentData& document);

  std::map<int32_t, int32_t> FItems;
};
