#pragma once
// The impasto lighting: visibility, light position X and Y, diffuse, specular and highlight
// (not the ambient value or the light's height).

#include "document/Core.History.Item.h"

class THistoryItemImpastoPropertiesData : public THistoryItemCustomData {
public:
  explicit THistoryItemImpastoPropertiesData(THistoryItem& historyItem) : THistoryItemCustomData(historyItem) {}

  bool HasData() const override { return FValid; }
  void Clear() override;
  // Both directions; rebuilds the light tables and invalidates the whole document.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData* document);

private:
  void Pop(TDocumentData& document);

  bool FValid = false;
  bool FVisible = false;
  float FLightPosX = 0;
  float FLightPosY = 0;
  float FDiffuse = 0;
  float FSpecular = 0;
  float FHighlight = 0;
};
