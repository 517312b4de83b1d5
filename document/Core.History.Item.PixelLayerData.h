#pragma once
// The pixel content of layers for undo: the colour and the impasto bitmap of pixel and text
// layers. A record never copies pixels: it holds a tile manager sharing the bitmap's tiles,
// which the engine copies only when they are written afterwards.

#include "document/Core.History.Item.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class TPixelLayer;
class TZTKBitmap;
class TZTKTileManager;

enum class TPixelDataItemContent : uint8_t { Pixel, Impasto };

// All: every tile of Area goes back. ValidOnly: only the tiles the recorder filled. Clear: the
// bitmap was empty and is emptied again.
enum class TPixelDataItemRestoreMode : uint8_t { All, ValidOnly, Clear };

struct TPixelDataItem {
  TPixelDataItemContent Content = TPixelDataItemContent::Pixel;
  TPixelDataItemRestoreMode RestoreMode = TPixelDataItemRestoreMode::All;
  TRect Area;
  int32_t Width = 0;
  int32_t Height = 0;
  TZTKColorFormat ColorFormat = TZTKColorFormat::None;
  std::shared_ptr<TZTKTileManager> Data;
  // A snapshot's record grows tile by tile as undo reaches further parts of the bitmap: the
  // numbers (row * columns + column) of the tiles it holds, ascending, with Area their
  // bounds. Empty: every tile of Area.
  std::vector<int32_t> Tiles;
};

// Emptied managers of records that were popped and dropped, for the next record of the same
// bitmap size: a manager's slot table costs time in proportion to the bitmap's area to make
// and to free, far more than the few tiles a stroke's record shares.
class TPixelDataSpares {
public:
  // Keeps at most limit managers.
  explicit TPixelDataSpares(int32_t limit) : FLimit(limit) {}

  // A manager of the size without tiles: a spare one, or a new one.
  std::shared_ptr<TZTKTileManager> Take(int32_t width, int32_t height, TZTKColorFormat colorFormat);
  // Keeps manager, which holds tiles only within area, emptied; managers beyond the limit or
  // shared elsewhere are dropped.
  void Give(std::shared_ptr<TZTKTileManager> manager, const TRect& area);
  void Clear() { FManagers.clear(); }
  int32_t Count() const { return int32_t(FManagers.size()); }

private:
  int32_t FLimit;
  std::vector<std::shared_ptr<TZTKTileManager>> FManagers;
};

class THistoryItemPixelLayerDataData : public THistoryItemDirectedData {
public:
  explicit THistoryItemPixelLayerDataData(THistoryItem& historyItem) : THistoryItemDirectedData(historyItem) {}

  // The combined number of the record of a layer's bitmap, as callers outside the history
  // name it. Records themselves are keyed by layer ID and content, because these numbers of
  // the two contents meet once layer IDs reach 300000.
  static int32_t ToDataID(int32_t layerID, TPixelDataItemContent content);

  bool HasData() const override { return !FItems.empty(); }
  void Clear() override;
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;
  // Pops the layer's record of content now, whatever the pop directions.
  void Restore(TDocumentData& document, const TPixelLayer* layer, TPixelDataItemContent content);

  // The whole colour bitmap, and the impasto bitmap when the layer has one.
  void Push(const TPixelLayer* layer);
  void Push(const TPixelLayer* layer, TPixelDataItemContent content);
  // The area of the colour bitmap, and of the impasto bitmap when the layer has one.
  void Push(const TPixelLayer* layer, const TRect& area);
  // An empty area records the whole bitmap. The first push of a layer and content wins.
  // Callers whose change may resize the bitmap must record all of it: an area record popped
  // onto a resized bitmap would leave the rest of the bitmap empty.
  void Push(const TPixelLayer* layer, TPixelDataItemContent content, const TRect& area);
  // Records a caller's manager of the bitmap's size whose valid tiles hold the old pixels of
  // what the caller painted; only those tiles go back.
  void Push(int32_t layerID, const std::shared_ptr<TZTKTileManager>& srcData, TPixelDataItemContent content,
            const TRect& area);

  // For the history's snapshot: keeps the tiles of area (empty: all of the bitmap) as they
  // are now, before a restore changes them. A record made earlier keeps its tiles and gains
  // the ones it lacks, so a redo puts back only what the undo steps touched.
  void PushToSnapshot(const TPixelLayer* layer, TPixelDataItemContent content, const TRect& area);

  // Records into redo, before this item's undo pops, the tiles the pop is about to replace,
  // so that popping redo afterwards brings them back. False (redo incomplete) where a layer
  // this item pops is gone.
  bool PushForRedo(const TDocumentData& document, THistoryItemPixelLayerDataData& redo, TPixelDataSpares& spares) const;
  // Hands the managers of this item's records to spares and forgets the records.
  void ReleaseTo(TPixelDataSpares& spares);

  bool Contains(int32_t layerID, TPixelDataItemContent content) const;
  // Whether a record answers to the combined number (see ToDataID).
  bool Contains(int32_t dataID) const;
  // The recorded tiles of the layer's bitmap, or null. In a record of the layer's own tiles
  // an empty slot stands for a tile the layer had never filled: its fill colour.
  std::shared_ptr<TZTKTileManager> GetData(const TPixelLayer* layer, TPixelDataItemContent content) const;
  const TPixelDataItem* Item(int32_t layerID, TPixelDataItemContent content) const;

private:
  using TKey = std::pair<int32_t, TPixelDataItemContent>;

  void PushArea(const TPixelLayer* layer, TPixelDataItemContent content, const TRect& area, TPixelDataSpares* spares);
  void Add(const TKey& key, TPixelDataItem item, int32_t form);
  void Pop(TDocumentData& document, const TKey& key, const TPixelDataItem& item);

  std::map<TKey, TPixelDataItem> FItems;
};
