#pragma once
// The document's guides. GuideData keeps every guide before their positions change;
// GuideCreation and GuideClear keep the count before a guide is added or all are removed, and
// act only on undo; GuideSnapshot, filled by the other three in the history's snapshot item,
// brings the whole list back on redo. Every push replaces the record.

#include "document/Core.History.Item.h"
#include "engine/ZTK.Guides.h"

#include <vector>

class THistoryItemGuideDataData : public THistoryItemCustomData {
public:
  explicit THistoryItemGuideDataData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  // A document without guides records nothing.
  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData* document);

private:
  std::vector<TZTKGuideItem> FItems;
};

class THistoryItemGuideSnapshotData : public THistoryItemCustomData {
public:
  explicit THistoryItemGuideSnapshotData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  // Also for an empty guide list.
  bool HasData() const override { return FValid; }
  void Clear() override;
  // Applies only on redo.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData* document);

private:
  std::vector<TZTKGuideItem> FItems;
  bool FValid = false;
};

// The guide count before the change; applies only on undo.
class THistoryItemGuideCountData : public THistoryItemCustomData {
public:
  bool HasData() const override { return FValid; }
  void Clear() override;
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData* document);

protected:
  using THistoryItemCustomData::THistoryItemCustomData;
  virtual void Pop(TDocumentData& document) = 0;

  int32_t FCount = 0;
  bool FValid = false;
};

// Undo removes the last guide, the one the entry added.
class THistoryItemGuideCreationData : public THistoryItemGuideCountData {
public:
  explicit THistoryItemGuideCreationData(THistoryItem& historyItem) : THistoryItemGuideCountData(historyItem) {}

private:
  void Pop(TDocumentData& document) override;
};

// Undo puts back as many placeholder guides as there were; the entry's GuideData, applied
// after it, gives them their places.
class THistoryItemGuideClearData : public THistoryItemGuideCountData {
public:
  explicit THistoryItemGuideClearData(THistoryItem& historyItem) : THistoryItemGuideCountData(historyItem) {}

private:
  void Pop(TDocumentData& document) override;
};
