#pragma once
// The document selection's mask tiles (shared copy-on-write) and/or its location; callers that
// only move the selection record the location alone.

#include "document/Core.History.Item.h"
#include "engine/base/ZTK.Types.h"

#include <memory>

class TZTKTileManager;

enum class THistoryItemSelectionDataContent : uint8_t { Mask, Location };
using THistoryItemSelectionDataContents = TZTKEnumSet<THistoryItemSelectionDataContent>;

class THistoryItemSelectionDataData : public THistoryItemDirectedData {
public:
  explicit THistoryItemSelectionDataData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return FValid; }
  void Clear() override;
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  // Replaces the record; without a selection nothing is recorded.
  void Push(const TDocumentData& document);
  void Push(const TDocumentData& document, THistoryItemSelectionDataContents contents);

private:
  void Pop(TDocumentData& document);

  std::shared_ptr<TZTKTileManager> FData;
  TFloatRect FLocation;
  bool FValid = false;
  THistoryItemSelectionDataContents FContents;
};
