#pragma once
// That saved selections were just created (SelectionsCreation) or are about to be deleted
// (SelectionsDeletion), by ID with their list index. Each deletes the item in the direction
// that undoes its presence and re-creates it, empty, in the other; name, place and mask come
// back through the properties and data records.

#include "document/Core.History.Item.h"

#include <map>

class TSelectionItem;

struct TSelectionsPresenceItem {
  int32_t Index = -1;
};
using TSelectionsCreationItem = TSelectionsPresenceItem;
using TSelectionsDeletionItem = TSelectionsPresenceItem;

class THistoryItemSelectionsPresenceData : public THistoryItemCustomData {
public:
  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  // The selection with its current list index.
  void Push(const TDocumentData* document, const TSelectionItem* selection);
  void Push(int32_t selectionID, int32_t selectionIndex);
  bool Contains(int32_t selectionID) const { return FItems.contains(selectionID); }

protected:
  // removeOn: the direction in which the recorded items are deleted.
  THistoryItemSelectionsPresenceData(THistoryItem& historyItem, THistoryItemData kind, TRestoreDirection removeOn)
      : THistoryItemCustomData(historyItem), FKind(kind), FRemoveOn(removeOn) {}

private:
  void Pop(TDocumentData& document, int32_t selectionID, int32_t index, TRestoreDirection direction);

  const THistoryItemData FKind;
  const TRestoreDirection FRemoveOn;
  std::map<int32_t, TSelectionsPresenceItem> FItems;
};

class THistoryItemSelectionsCreationData : public THistoryItemSelectionsPresenceData {
public:
  explicit THistoryItemSelectionsCreationData(THistoryItem& historyItem)
      : THistoryItemSelectionsPresenceData(historyItem, THistoryItemData::SelectionsCreation, TRestoreDirection::Back) {}
};

class THistoryItemSelectionsDeletionData : public THistoryItemSelectionsPresenceData {
public:
  explicit THistoryItemSelectionsDeletionData(THistoryItem& historyItem)
      : THistoryItemSelectionsPresenceData(historyItem, THistoryItemData::SelectionsDeletion,
                                           TRestoreDirection::Forward) {}
};
