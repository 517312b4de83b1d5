#pragma once
// A text layer's text lines and typographic settings, by layer ID.

#include "document/Core.History.Item.h"
#include "document/Core.Layer.h"

#include <QString>
#include <QStringList>

#include <map>

// RenderOnPop: the pop renders the layer's pixels from the restored text; without it the
// same entry's pixel record brings the pixels back.
enum class TTextDataItemOption : uint8_t { RenderOnPop };
using TTextDataItemOptions = TZTKEnumSet<TTextDataItemOption>;

struct TTextDataItem {
  TTextDataItemOptions Options;
  QString FontName;
  int32_t FontSize = 0;
  TLayerFontStyle FontStyle = TLayerFontStyle::Regular;
  TLayerFontOptions FontOptions;
  TColorRGB8 FontColor{0, 0, 0};
  int32_t FontLeading = 0;
  int32_t FontTracking = 0;
  QStringList TextData;
  TLayerTextAlignment TextAlignment = TLayerTextAlignment::Left;
  int32_t Displacement = 0;
};

class THistoryItemTextLayerDataData : public THistoryItemDirectedData {
public:
  explicit THistoryItemTextLayerDataData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  // Records a text layer (style Text); the first push of a layer wins.
  void Push(const TPixelLayer* layer, TTextDataItemOptions options = {});
  bool Contains(int32_t layerID) const { return FItems.contains(layerID); }
  const TTextDataItem* Item(int32_t layerID) const;

private:
  void Pop(TDocumentData& document, int32_t layerID, const TTextDataItem& item);

  std::map<int32_t, TTextDataItem> FItems;
};
