#pragma once
// The perspective grid's visibility, vanishing points, spacing and colours.

#include "document/Core.History.Item.h"
#include "engine/base/ZTK.ColorTypes.h"

class THistoryItemPersGridPropertiesData : public THistoryItemCustomData {
public:
  explicit THistoryItemPersGridPropertiesData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  bool HasData() const override { return FValid; }
  void Clear() override;
  // Both directions; reports only the viewport, no document area.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData* document);

private:
  void Pop(TDocumentData& document);

  bool FValid = false;
  bool FVisible = false;
  bool FHVisible = false;
  bool FVVisible = false;
  TPoint FPoint1;
  TPoint FPoint2;
  int32_t FSpacing = 0;
  TColorRGB8 FHColor{0, 0, 0};
  TColorRGB8 FVColor{0, 0, 0};
};
