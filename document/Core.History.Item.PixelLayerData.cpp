#include "document/Core.History.Item.PixelLayerData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <cassert>
#include <cmath>

namespace {

using TLog_ = TLog<THistoryItemPixelLayerDataData>;

TZTKBitmap& BitmapOf(const TPixelLayer& layer, TPixelDataItemContent content) {
  return content == TPixelDataItemContent::Impasto ? layer.Impasto() : layer.Pixel();
}

bool IsRecordable(const TPixelLayer* layer) {
  return layer != nullptr && layer->Style() != TLayerStyle::Group;
}

}  // namespace

int32_t THistoryItemPixelLayerDataData::ToDataID(int32_t layerID, TPixelDataItemContent content) {
  return layerID + (content == TPixelDataItemContent::Impasto ? 400000 : 100000);
}

void THistoryItemPixelLayerDataData::Clear() {
  // Dropping the records' references frees every manager nobody else holds.
  FItems.clear();
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer) {
  if (!IsRecordable(layer)) {
    TLog_::Warning("Invalid layer pushed");
    return;
  }
  Push(layer, TPixelDataItemContent::Pixel, TRect{});
  if (!layer->Impasto().Empty()) Push(layer, TPixelDataItemContent::Impasto, TRect{});
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer, TPixelDataItemContent content) {
  Push(layer, content, TRect{});
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer, const TRect& area) {
  if (!IsRecordable(layer)) {
    TLog_::Warning("Invalid layer pushed");
    return;
  }
  Push(layer, TPixelDataItemContent::Pixel, area);
  if (!layer->Impasto().Empty()) Push(layer, TPixelDataItemContent::Impasto, area);
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer, TPixelDataItemContent content, const TRect& area) {
  if (!IsRecordable(layer)) {
    TLog_::Warning("Invalid layer pushed");
    return;
  }
  const TKey key{layer->ID(), content};
  if (FItems.contains(key)) return;
  const TZTKBitmap& bitmap = BitmapOf(*layer, content);
  TPixelDataItem item;
  item.Content = content;
  if (bitmap.Empty()) {
    item.RestoreMode = TPixelDataItemRestoreMode::Clear;
  } else {
    item.Area = area.IsEmpty() ? bitmap.BoundsRect() : area;
    item.Width = bitmap.Width();
    item.Height = bitmap.Height();
    item.ColorFormat = bitmap.ColorFormat();
    // Tiles the layer never filled stay out of the record: recording an untouched layer
    // costs no pixel memory, and undo hands them back to be filled on demand.
    item.Data = std::make_shared<TZTKTileManager>(item.Width, item.Height, item.ColorFormat, TZTKTileSlots::Empty);
    item.Data->MapFilledTiles(*bitmap.TileManager(), item.Area.Left, item.Area.Top, item.Area.Right,
                              item.Area.Bottom);
  }
  Add(key, std::move(item), 1);
}

void THistoryItemPixelLayerDataData::Push(int32_t layerID, const std::shared_ptr<TZTKTileManager>& srcData,
                                          TPixelDataItemContent content, const TRect& area) {
  if (layerID < 0 || !srcData) {
    TLog_::Warning("Invalid TileManager pushed");
    return;
  }
  const TKey key{layerID, content};
  if (FItems.contains(key)) return;
  TPixelDataItem item;
  item.Content = content;
  item.RestoreMode = TPixelDataItemRestoreMode::ValidOnly;
  item.Area = area.IsEmpty() ? TRect{0, 0, srcData->Width(), srcData->Height()} : area;
  item.Width = srcData->Width();
  item.Height = srcData->Height();
  item.ColorFormat = srcData->ColorFormat();
  item.Data = srcData;
  Add(key, std::move(item), 2);
}

void THistoryItemPixelLayerDataData::Add(const TKey& key, TPixelDataItem item, int32_t form) {
  TLog_::Verbose("Pushing data for ID %d (Layer: %d) [%d]", ToDataID(key.first, key.second), key.first, form);
  FItems.emplace(key, std::move(item));
}

bool THistoryItemPixelLayerDataData::Contains(int32_t layerID, TPixelDataItemContent content) const {
  return FItems.contains({layerID, content});
}

bool THistoryItemPixelLayerDataData::Contains(int32_t dataID) const {
  for (const auto& [key, item] : FItems)
    if (ToDataID(key.first, key.second) == dataID) return true;
  return false;
}

std::shared_ptr<TZTKTileManager> THistoryItemPixelLayerDataData::GetData(const TPixelLayer* layer,
                                                                         TPixelDataItemContent content) const {
  if (layer == nullptr) return nullptr;
  const TPixelDataItem* item = Item(layer->ID(), content);
  return item != nullptr ? item->Data : nullptr;
}

const TPixelDataItem* THistoryItemPixelLayerDataData::Item(int32_t layerID, TPixelDataItemContent content) const {
  auto it = FItems.find({layerID, content});
  return it != FItems.end() ? &it->second : nullptr;
}

void THistoryItemPixelLayerDataData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                             TRestoreDirection direction) {
  for (const auto& [key, item] : FItems) {
    if (snapshot != nullptr) {
      THistoryItemPixelLayerDataData& shot = snapshot->PixelLayerData();
      if (!shot.Contains(key.first, key.second)) {
        TLog_::Verbose("Restore: Pushing pixel data for ID %d (Layer: %d) to snapshot",
                       ToDataID(key.first, key.second), key.first);
        shot.Push(document.Layer().GetByID(key.first), key.second);
      }
    }
    if (FPopDirections.Contains(direction)) Pop(document, key, item);
  }
}

void THistoryItemPixelLayerDataData::Restore(TDocumentData& document, const TPixelLayer* layer,
                                             TPixelDataItemContent content) {
  if (layer == nullptr) return;
  auto it = FItems.find({layer->ID(), content});
  if (it != FItems.end()) Pop(document, it->first, it->second);
}

void THistoryItemPixelLayerDataData::Pop(TDocumentData& document, const TKey& key, const TPixelDataItem& item) {
  TPixelLayer* layer = document.Layer().GetByID(key.first);
  if (!IsRecordable(layer)) {
    TLog_::Warning("Invalid layer popped");
    return;
  }
  TZTKUpdateBracket documentUpdate(document.Data());
  TZTKUpdateBracket layerUpdate(*layer);
  TZTKBitmap& bitmap = BitmapOf(*layer, item.Content);
  const TRect oldArea = bitmap.BoundsRect();
  TZTKUpdateBracket bitmapUpdate(bitmap);
  TRect changed;
  if (item.RestoreMode == TPixelDataItemRestoreMode::Clear) {
    bitmap.SetSize(0, 0, TZTKColorFormat::None);
    changed = oldArea;
  } else {
    if (bitmap.Width() != item.Width || bitmap.Height() != item.Height || bitmap.ColorFormat() != item.ColorFormat) {
      // Resizing empties the bitmap: only a record of the whole bitmap can bring it all back.
      assert(item.RestoreMode != TPixelDataItemRestoreMode::All ||
             item.Area == (TRect{0, 0, item.Width, item.Height}));
      TLog_::Verbose("Restoring bitmap size");
      bitmap.SetSize(item.Width, item.Height, item.ColorFormat);
    }
    TZTKTileManager& tiles = *bitmap.TileManager();
    const TRect& a = item.Area;
    if (item.RestoreMode == TPixelDataItemRestoreMode::ValidOnly)
      tiles.MapTiles(*item.Data, a.Left, a.Top, a.Right, a.Bottom, true);
    else
      tiles.MapRecordedTiles(*item.Data, a.Left, a.Top, a.Right, a.Bottom);
    changed = item.Area;
  }
  const TFloatRect& location = layer->Location();
  const auto dx = static_cast<int32_t>(std::trunc(location.Left));
  const auto dy = static_cast<int32_t>(std::trunc(location.Top));
  UpdateRestoreOptions({changed.Left + dx, changed.Top + dy, changed.Right + dx, changed.Bottom + dy},
                       {TRestoreOptionsFlag::Invalidate});
}
