#pragma once
// Which saved selection was active, by ID and by index for when the item is gone.

#include "document/Core.History.Item.h"

class TSelectionItem;

class THistoryItemActiveSelectionData : public THistoryItemCustomData {
public:
  explicit THistoryItemActiveSelectionData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  bool HasData() const override { return FSelectionID >= 0 && FSelectionIndex >= 0; }
  void Clear() override;
  // With a snapshot still without an active item, only records into it: the item's second
  // visit in the restore order pops.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData& document, const TSelectionItem* selection);
  void Push(const TDocumentData& document, int32_t selectionIndex);
  // The active saved selection; records nothing when there is none.
  void Push(const TDocumentData* document);

  int32_t SelectionID() const { return FSelectionID; }
  int32_t SelectionIndex() const { return FSelectionIndex; }

private:
  void Pop(TDocumentData& document);

  int32_t FSelectionID = -1;
  int32_t FSelectionIndex = -1;
};
