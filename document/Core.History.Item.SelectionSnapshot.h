#pragma once
// Whether the document had a selection at all. The history records it into its snapshot
// item, so that a redo back to a state without selection removes one that undo brought back.

#include "document/Core.History.Item.h"

class THistoryItemSelectionSnapshotData : public THistoryItemDirectedData {
public:
  explicit THistoryItemSelectionSnapshotData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return FValid; }
  void Clear() override;
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData& document);


private:
  bool FValid = false;
  // The document had no selection at the push.
  bool FDelete = false;
};

// The selection's location rounded (halves to even) and grown by one pixel on every side:
// what a selection change reports for repainting.
TRect SelectionRepaintArea(const TFloatRect& location);
