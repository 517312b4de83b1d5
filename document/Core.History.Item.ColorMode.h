#pragma once
// The document's colour mode before a conversion. Only the engine document's mode switches
// here; the layers, selection and saved masks of the old mode come back through the other
// kinds of the same entry.

#include "document/Core.History.Item.h"
#include "engine/base/ZTK.ColorTypes.h"

class THistoryItemColorModeData : public THistoryItemCustomData {
public:
  explicit THistoryItemColorModeData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  bool HasData() const override { return FColorMode != TZTKColorMode::None; }
  void Clear() override { FColorMode = TZTKColorMode::None; }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData& document);

private:
  void Pop(TDocumentData& document);

  TZTKColorMode FColorMode = TZTKColorMode::None;
};
