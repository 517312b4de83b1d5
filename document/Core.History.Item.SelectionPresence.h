#pragma once
// That the document selection was just created (SelectionCreation) or is about to be removed
// (SelectionDeletion). Each removes the selection in the direction that undoes its presence;
// the mask itself comes back through the selection data record.

#include "document/Core.History.Item.h"

class THistoryItemSelectionPresenceData : public THistoryItemCustomData {
public:
  bool HasData() const override { return FValid; }
  void Clear() override { FValid = false; }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData& document);

protected:
  // removeOn: the direction in which the selection is removed.
  THistoryItemSelectionPresenceData(THistoryItem& historyItem, THistoryItemData kind, TRestoreDirection removeOn)
      : THistoryItemCustomData(historyItem), FKind(kind), FRemoveOn(removeOn) {}

private:
  const THistoryItemData FKind;
  const TRestoreDirection FRemoveOn;
  bool FValid = false;
};

class THistoryItemSelectionCreationData : public THistoryItemSelectionPresenceData {
public:
  explicit THistoryItemSelectionCreationData(THistoryItem& historyItem)
      : THistoryItemSelectionPresenceData(historyItem, THistoryItemData::SelectionCreation, TRestoreDirection::Back) {}
};

class THistoryItemSelectionDeletionData : public THistoryItemSelectionPresenceData {
public:
  explicit THistoryItemSelectionDeletionData(THistoryItem& historyItem)
      : THistoryItemSelectionPresenceData(historyItem, THistoryItemData::SelectionDeletion,
                                          TRestoreDirection::Forward) {}
};
