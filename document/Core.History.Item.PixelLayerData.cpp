/*
 * Keeps records of bitmap tiles by layer ID and content, pixel or impasto, and maps them back into
 * the layers. The Push methods add a record unless the key has one; Restore first lets
 * PushToSnapshot save what is about to change, then calls Pop. PushForRedo saves the same areas
 * ahead of an undo, taking tile managers from a TPixelDataSpares that ReleaseTo fills from records
 * no longer needed. A record covers the tiles in its Tiles list or, when that list is empty, its
 * Area.
 */
#include "document/Core.History.Item.PixelLayerData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace {

using TPixelLayerDataLog = TLog<THistoryItemPixelLayerDataData>;

TZTKBitmap& BitmapOf(const TPixelLayer& layer, TPixelDataItemContent content) {
  return content == TPixelDataItemContent::Impasto ? layer.Impasto() : layer.Pixel();
}

// False for null too, so the result of GetByID can be passed in unchecked.
bool IsRecordable(const TPixelLayer* layer) {
  return layer != nullptr && layer->Style() != TLayerStyle::Group;
}

// Rounds up: a width of one tile gives 1, one pixel more gives 2. The sum is made in 64 bits so
// that a width near the int32_t limit does not overflow. PushToSnapshot counts rows with it as
// well, by passing the height.
int32_t TileColumns(int32_t width) {
  return int32_t((int64_t(width) + ZTKTileSize - 1) / ZTKTileSize);
}

// The numbers of the tiles of a width-wide bitmap that area meets, ascending.
std::vector<int32_t> TilesOf(const TRect& area, int32_t width) {
  // Right and Bottom are exclusive, hence the - 1 below: an area ending exactly on a tile border
  // does not meet the next tile. With 3 columns, an area over the whole second row gives 3, 4, 5.
  // The area must not be empty or reach past the width, where a column number would run into the
  // next row. PushToSnapshot searches and merges these lists, so it depends on the ascending
  // order.
  std::vector<int32_t> tiles;
  const int32_t columns = TileColumns(width);
  for (int32_t row = area.Top / ZTKTileSize; row <= (area.Bottom - 1) / ZTKTileSize; ++row)
    for (int32_t column = area.Left / ZTKTileSize; column <= (area.Right - 1) / ZTKTileSize; ++column)
      tiles.push_back(row * columns + column);
  return tiles;
}

// Reverses the numbering of TilesOf, so width must be the one the number was made with: with 3
// columns, tile 5 is column 2 of row 1. The rectangle is always a full tile and may reach past the
// bitmap's right or bottom edge.
TRect TileRect(int32_t tile, int32_t width) {
  const int32_t columns = TileColumns(width);
  const int32_t x = tile % columns * ZTKTileSize, y = tile / columns * ZTKTileSize;
  return {x, y, x + ZTKTileSize, y + ZTKTileSize};
}

bool SameGeometry(const TZTKBitmap& bitmap, const TPixelDataItem& item) {
  return bitmap.Width() == item.Width && bitmap.Height() == item.Height && bitmap.ColorFormat() == item.ColorFormat;
}

// What a pop of the record changes of the layer's bitmap: its area, or all of it where the
// bitmap is emptied, resized or given pixels it had none of.
TRect AreaChangedBy(const TPixelLayer& layer, const TPixelDataItem& item) {
  const TZTKBitmap& bitmap = BitmapOf(layer, item.Content);
  // An empty rectangle stands for the whole bitmap here, which is how the methods that record an
  // area read it.
  if (item.RestoreMode == TPixelDataItemRestoreMode::Clear || bitmap.Empty() || !SameGeometry(bitmap, item)) return {};
  return item.Area;
}

}  // namespace

int32_t THistoryItemPixelLayerDataData::ToDataID(int32_t layerID, TPixelDataItemContent content) {
  // Layer 7 gives 100007 for its pixels and 400007 for its impasto. The two ranges stay apart
  // while layer IDs are below 300000; the records themselves are keyed by the pair and do not
  // depend on this.
  return layerID + (content == TPixelDataItemContent::Impasto ? 400000 : 100000);
}

void THistoryItemPixelLayerDataData::Clear() {
  // Dropping the records' references frees every manager nobody else holds.
  FItems.clear();
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer) {
  if (!IsRecordable(layer)) {
    TPixelLayerDataLog::Warning("Invalid layer pushed");
    return;
  }
  // The pixel bitmap gets a record even when it is empty, so that a pop empties it again. An empty
  // impasto bitmap gets none from this method.
  Push(layer, TPixelDataItemContent::Pixel, TRect{});
  if (!layer->Impasto().Empty()) Push(layer, TPixelDataItemContent::Impasto, TRect{});
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer, TPixelDataItemContent content) {
  Push(layer, content, TRect{});
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer, const TRect& area) {
  if (!IsRecordable(layer)) {
    TPixelLayerDataLog::Warning("Invalid layer pushed");
    return;
  }
  Push(layer, TPixelDataItemContent::Pixel, area);
  if (!layer->Impasto().Empty()) Push(layer, TPixelDataItemContent::Impasto, area);
}

// Only a manager of exactly the same size and format is reused, as tile numbers and contents
// depend on both. Without a match the caller gets a new manager with empty slots.
std::shared_ptr<TZTKTileManager> TPixelDataSpares::Take(int32_t width, int32_t height, TZTKColorFormat colorFormat) {
  for (auto it = FManagers.begin(); it != FManagers.end(); ++it)
    if ((*it)->Width() == width && (*it)->Height() == height && (*it)->ColorFormat() == colorFormat) {
      // Moved out before the erase, which destroys the element.
      std::shared_ptr<TZTKTileManager> manager = std::move(*it);
      FManagers.erase(it);
      return manager;
    }
  return std::make_shared<TZTKTileManager>(width, height, colorFormat, TZTKTileSlots::Empty);
}

void TPixelDataSpares::Give(std::shared_ptr<TZTKTileManager> manager, const TRect& area) {
  // The parameter must be the only owner: a manager somebody else still holds would lose its tiles
  // under them. Callers therefore have to move their pointer in, as a copy would raise the count
  // to 2. A manager turned down here is freed on return if nobody else holds it.
  if (!manager || manager.use_count() != 1 || int32_t(FManagers.size()) >= FLimit) return;
  const TRect whole{0, 0, manager->Width(), manager->Height()};
  const TRect inside = IntersectRect(area, whole);
  // Only tiles under area are detached, so area has to cover all the manager holds; anything
  // outside it would turn up in the next record that takes the manager.
  if (!inside.IsEmpty())
    for (int32_t tile : TilesOf(inside, manager->Width())) manager->DetachTile(tile);
  FManagers.push_back(std::move(manager));
}

void THistoryItemPixelLayerDataData::Push(const TPixelLayer* layer, TPixelDataItemContent content, const TRect& area) {
  PushArea(layer, content, area, nullptr);
}

void THistoryItemPixelLayerDataData::PushArea(const TPixelLayer* layer, TPixelDataItemContent content,
                                              const TRect& area, TPixelDataSpares* spares) {
  if (!IsRecordable(layer)) {
    TPixelLayerDataLog::Warning("Invalid layer pushed");
    return;
  }
  const TKey key{layer->ID(), content};
  // The first record of a bitmap stays: it holds the state from before the earliest change, and a
  // later push would replace it with a half-changed one.
  if (FItems.contains(key)) return;
  const TZTKBitmap& bitmap = BitmapOf(*layer, content);
  TPixelDataItem item;
  item.Content = content;
  if (bitmap.Empty()) {
    // No manager is made for an empty bitmap; the mode alone tells Pop to empty it.
    item.RestoreMode = TPixelDataItemRestoreMode::Clear;
  } else {
    item.Area = area.IsEmpty() ? bitmap.BoundsRect() : area;
    item.Width = bitmap.Width();
    item.Height = bitmap.Height();
    item.ColorFormat = bitmap.ColorFormat();
    // Tiles the layer never filled stay out of the record: recording an untouched layer
    // costs no pixel memory, and undo hands them back to be filled on demand.
    item.Data = spares != nullptr
                    ? spares->Take(item.Width, item.Height, item.ColorFormat)
                    : std::make_shared<TZTKTileManager>(item.Width, item.Height, item.ColorFormat, TZTKTileSlots::Empty);
    item.Data->MapFilledTiles(*bitmap.TileManager(), item.Area.Left, item.Area.Top, item.Area.Right,
                              item.Area.Bottom);
  }
  Add(key, std::move(item), 1);
}

void THistoryItemPixelLayerDataData::Push(int32_t layerID, const std::shared_ptr<TZTKTileManager>& srcData,
                                          TPixelDataItemContent content, const TRect& area) {
  if (layerID < 0 || !srcData) {
    TPixelLayerDataLog::Warning("Invalid TileManager pushed");
    return;
  }
  const TKey key{layerID, content};
  if (FItems.contains(key)) return;
  TPixelDataItem item;
  item.Content = content;
  // This mode makes Pop use MapTiles instead of MapRecordedTiles.
  item.RestoreMode = TPixelDataItemRestoreMode::ValidOnly;
  item.Area = area.IsEmpty() ? TRect{0, 0, srcData->Width(), srcData->Height()} : area;
  item.Width = srcData->Width();
  item.Height = srcData->Height();
  item.ColorFormat = srcData->ColorFormat();
  // The manager is shared with the caller, not copied: what the caller changes in it afterwards
  // changes the record.
  item.Data = srcData;
  Add(key, std::move(item), 2);
}

// The callers have already checked that the key is free; emplace would drop the item otherwise.
// The form number only goes to the log.
void THistoryItemPixelLayerDataData::Add(const TKey& key, TPixelDataItem item, int32_t form) {
  TPixelLayerDataLog::Verbose("Pushing data for ID %d (Layer: %d) [%d]", ToDataID(key.first, key.second), key.first, form);
  FItems.emplace(key, std::move(item));
}

// Unlike Push, this extends a record that exists. When several steps are undone into one snapshot,
// each adds the tiles it is about to change. A tile not yet listed was not touched by the earlier
// pops and still has its newest content, while a listed one must keep what was recorded first.
void THistoryItemPixelLayerDataData::PushToSnapshot(const TPixelLayer* layer, TPixelDataItemContent content,
                                                    const TRect& area) {
  if (!IsRecordable(layer)) {
    TPixelLayerDataLog::Warning("Invalid layer pushed");
    return;
  }
  const TKey key{layer->ID(), content};
  auto found = FItems.find(key);
  if (found == FItems.end()) {
    TPixelLayerDataLog::Verbose("Restore: Pushing pixel data for ID %d (Layer: %d) to snapshot", ToDataID(key.first, key.second),
                   key.first);
    Push(layer, content, area);
    return;
  }
  TPixelDataItem& item = found->second;
  const TZTKBitmap& bitmap = BitmapOf(*layer, content);
  const TRect whole{0, 0, item.Width, item.Height};
  // A record of an empty or of the whole bitmap holds all there is. A bitmap resized since
  // was recorded whole before the resize, by the pop that resized it.
  if (item.RestoreMode == TPixelDataItemRestoreMode::Clear || (item.Tiles.empty() && item.Area == whole) ||
      !SameGeometry(bitmap, item))
    return;
  const TRect wanted = area.IsEmpty() ? whole : IntersectRect(area, whole);
  if (wanted.IsEmpty()) return;
  // The list has to exist before Area grows, because a union also covers tiles nobody recorded: in
  // a grid of 3 by 3, tiles 0 and 8 have a union over all nine.
  if (item.Tiles.empty()) item.Tiles = TilesOf(item.Area, item.Width);
  std::vector<int32_t> added;
  // With tiles 0 and 1 recorded and 1 and 2 wanted, only 2 is added.
  for (int32_t tile : TilesOf(wanted, item.Width))
    if (!std::binary_search(item.Tiles.begin(), item.Tiles.end(), tile)) added.push_back(tile);
  // Widened even if no tile is added, since Pop reports Area as the changed region.
  item.Area = UnionArea(item.Area, wanted);
  if (added.empty()) return;
  TPixelLayerDataLog::Verbose("Restore: Adding pixel data for ID %d (Layer: %d) to snapshot", ToDataID(key.first, key.second),
                 key.first);
  for (int32_t tile : added) {
    const TRect r = TileRect(tile, item.Width);
    item.Data->MapFilledTiles(*bitmap.TileManager(), r.Left, r.Top, r.Right, r.Bottom);
  }
  std::vector<int32_t> merged;
  merged.reserve(item.Tiles.size() + added.size());
  std::merge(item.Tiles.begin(), item.Tiles.end(), added.begin(), added.end(), std::back_inserter(merged));
  item.Tiles = std::move(merged);
  // Once every tile is listed the record turns into one of the whole bitmap, and later calls
  // return early. In a grid of 3 by 2 that happens at the sixth tile.
  if (int64_t(item.Tiles.size()) == int64_t(TileColumns(item.Width)) * TileColumns(item.Height)) {
    item.Tiles.clear();
    item.Area = whole;
  }
}

bool THistoryItemPixelLayerDataData::PushForRedo(const TDocumentData& document, THistoryItemPixelLayerDataData& redo,
                                                 TPixelDataSpares& spares) const {
  // Records that are not popped on undo change nothing then, so there is nothing to save for redo.
  if (!FPopDirections.Contains(TRestoreDirection::Back)) return true;
  for (const auto& [key, item] : FItems) {
    const TPixelLayer* layer = document.Layer().GetByID(key.first);
    // Records pushed for earlier keys stay in redo when this fails.
    if (!IsRecordable(layer)) return false;
    // The same tiles the snapshot would gain: what the pop changes, or the whole bitmap where
    // the pop empties or resizes it.
    redo.PushArea(layer, key.second, AreaChangedBy(*layer, item), &spares);
  }
  return true;
}

void THistoryItemPixelLayerDataData::ReleaseTo(TPixelDataSpares& spares) {
  for (auto& [key, item] : FItems) {
    // A record of a whole bitmap costs as much to empty as to free.
    if (item.Tiles.empty() && item.Area != TRect{0, 0, item.Width, item.Height})
      spares.Give(std::move(item.Data), item.Area);
  }
  // Runs after the loop because the items given away are left without a manager.
  FItems.clear();
}

bool THistoryItemPixelLayerDataData::Contains(int32_t layerID, TPixelDataItemContent content) const {
  return FItems.contains({layerID, content});
}

bool THistoryItemPixelLayerDataData::Contains(int32_t dataID) const {
  for (const auto& [key, item] : FItems)
    if (ToDataID(key.first, key.second) == dataID) return true;
  return false;
}

// Null can mean no record or the record of an empty bitmap; Contains tells the two apart.
std::shared_ptr<TZTKTileManager> THistoryItemPixelLayerDataData::GetData(const TPixelLayer* layer,
                                                                         TPixelDataItemContent content) const {
  if (layer == nullptr) return nullptr;
  const TPixelDataItem* item = Item(layer->ID(), content);
  return item != nullptr ? item->Data : nullptr;
}

// The pointer leads into the map: adding other records leaves it valid, Clear and ReleaseTo do
// not.
const TPixelDataItem* THistoryItemPixelLayerDataData::Item(int32_t layerID, TPixelDataItemContent content) const {
  auto it = FItems.find({layerID, content});
  return it != FItems.end() ? &it->second : nullptr;
}

void THistoryItemPixelLayerDataData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                             TRestoreDirection direction) {
  for (const auto& [key, item] : FItems) {
    const bool pops = FPopDirections.Contains(direction);
    if (snapshot != nullptr) {
      // Only what the pop changes goes to the snapshot, so that redo costs what the undo
      // steps touched. A layer not popped here is about to be removed or made: all of it.
      const TPixelLayer* layer = document.Layer().GetByID(key.first);
      const TRect area = pops && IsRecordable(layer) ? AreaChangedBy(*layer, item) : TRect{};
      snapshot->PixelLayerData().PushToSnapshot(layer, key.second, area);
    }
    // Comes after the push to the snapshot, which has to read the bitmap before its tiles are
    // replaced.
    if (pops) Pop(document, key, item);
  }
}

// Pops a single record whatever the pop directions are, and saves nothing to a snapshot. The layer
// only supplies the ID; Pop looks it up again in the document.
void THistoryItemPixelLayerDataData::Restore(TDocumentData& document, const TPixelLayer* layer,
                                             TPixelDataItemContent content) {
  if (layer == nullptr) return;
  auto it = FItems.find({layer->ID(), content});
  if (it != FItems.end()) Pop(document, it->first, it->second);
}

void THistoryItemPixelLayerDataData::Pop(TDocumentData& document, const TKey& key, const TPixelDataItem& item) {
  TPixelLayer* layer = document.Layer().GetByID(key.first);
  if (!IsRecordable(layer)) {
    TPixelLayerDataLog::Warning("Invalid layer popped");
    return;
  }
  TZTKUpdateBracket documentUpdate(document.Data());
  TZTKUpdateBracket layerUpdate(*layer);
  TZTKBitmap& bitmap = BitmapOf(*layer, item.Content);
  // Read before any resize: after SetSize(0, 0) the bounds would no longer tell which area has to
  // be redrawn.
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
      TPixelLayerDataLog::Verbose("Restoring bitmap size");
      bitmap.SetSize(item.Width, item.Height, item.ColorFormat);
    }
    TZTKTileManager& tiles = *bitmap.TileManager();
    const TRect& a = item.Area;
    // The list goes before Area, which may span tiles the record does not hold.
    if (!item.Tiles.empty())
      for (int32_t tile : item.Tiles) {
        const TRect r = TileRect(tile, item.Width);
        tiles.MapRecordedTiles(*item.Data, r.Left, r.Top, r.Right, r.Bottom);
      }
    else if (item.RestoreMode == TPixelDataItemRestoreMode::ValidOnly)
      tiles.MapTiles(*item.Data, a.Left, a.Top, a.Right, a.Bottom, true);
    else
      tiles.MapRecordedTiles(*item.Data, a.Left, a.Top, a.Right, a.Bottom);
    changed = item.Area;
  }
  const TFloatRect& location = layer->Location();
  // The changed area is in bitmap coordinates and is moved by the layer's location, cut towards
  // zero. At Left 10.7 and Top -3.5 the offsets are 10 and -3, so {0, 0, 64, 64} is reported as
  // {10, -3, 74, 61}.
  const auto dx = static_cast<int32_t>(std::trunc(location.Left));
  const auto dy = static_cast<int32_t>(std::trunc(location.Top));
  UpdateRestoreOptions({changed.Left + dx, changed.Top + dy, changed.Right + dx, changed.Bottom + dy},
                       {TRestoreOptionsFlag::Invalidate});
}
