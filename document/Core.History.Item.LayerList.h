#pragma once
// The common part of the layer creation and deletion records: per layer ID the index and
// style of a layer, to make it again (empty, with the same ID) or to remove it.

#include "core/Core.Format.h"
#include "document/Core.Layer.h"
#include "document/Core.History.Item.h"

#include <map>

struct TLayerListItem {
  // The class to make again: Pixel, Text or Group.
  TLayerStyle Style = TLayerStyle::Pixel;
  int32_t Index = 0;
};

class THistoryItemLayerListData : public THistoryItemCustomData {
public:
  bool HasData() const override { return !FItems.empty(); }
  void Clear() override { FItems.clear(); }
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TPixelLayer* layer);
  void Push(int32_t layerID, int32_t index, TLayerStyle style);
  bool Contains(int32_t layerID) const { return FItems.contains(layerID); }

protected:
  // recreateOn: the direction that brings the layer back; the other removes it.
  THistoryItemLayerListData(THistoryItem& historyItem, THistoryItemData kind, TRestoreDirection recreateOn);
  virtual void Warning(const char* text) const = 0;
  virtual void Verbose(TFormatFor<int32_t> text, int32_t id) const = 0;

private:
  void Pop(TDocumentData& document, int32_t layerID, const TLayerListItem& item, TRestoreDirection direction);

  const THistoryItemData FKind;
  const TRestoreDirection FRecreateOn;
  std::map<int32_t, TLayerListItem> FItems;
};

// Layers a change created: undo removes them, redo makes them again.
class THistoryItemLayerCreationData : public THistoryItemLayerListData {
public:
  explicit THistoryItemLayerCreationData(THistoryItem& historyItem)
      : THistoryItemLayerListData(historyItem, THistoryItemData::LayerCreation, TRestoreDirection::Forward) {}

protected:
  void Warning(const char* text) const override;
  void Verbose(TFormatFor<int32_t> text, int32_t id) const override;
};

// Layers a change deletes: undo makes them again, redo removes them.
class THistoryItemLayerDeletionData : public THistoryItemLayerListData {
public:
  explicit THistoryItemLayerDeletionData(THistoryItem& historyItem)
      : THistoryItemLayerListData(historyItem, THistoryItemData::LayerDeletion, TRestoreDirection::Back) {}

protected:
  void Warning(const char* text) const override;
  void Verbose(TFormatFor<int32_t> text, int32_t id) const override;
};
