#pragma once
// A layer's properties, by layer ID: name, style, locks, colour tag, visibility, group,
// options, blend mode, opacity, location and the pixel bitmap's fill colour.

#include "document/Core.Layer.h"
#include "document/Core.History.Item.h"
#include "engine/composite/ZTK.Composite.h"

#include <QString>

#include <map>

struct TPixelPropertiesDataItem {
  QString Name;
  TLayerStyle Style = TLayerStyle::Pixel;
  TLayerLocking Locking;
  TLayerColor Color;
  bool Visible = true;
  // The group of a grouped layer; -1 otherwise.
  int32_t MasterID = -1;
  TLayerOptions Options;
  TZTKBlendMode BlendMode = TZTKBlendMode::Blend;
  uint8_t Opacity = 100;
  TFloatRect Location;
  TColorRGBA16 FillColor;
};

class THistoryItemLayerPropertiesData : public THistoryItemDirectedData {
public:
  explicit THistoryItemLayerPropertiesData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TPixelLayer* layer);
  bool Contains(int32_t layerID) const { return FItems.contains(layerID); }


private:
  void Pop(TDocumentData& document, int32_t layerID, const TPixelPropertiesDataItem& item);

  std::map<int32_t, TPixelPropertiesDataItem> FItems;
};
