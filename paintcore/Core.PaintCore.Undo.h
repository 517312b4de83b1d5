#pragma once
// Records what a brush stroke changes as one entry of the document's undo history, and lets
// brush methods read the layer as it was before the stroke. It shares the layer's 64 x 64
// tiles instead of copying pixels: the engine copies a shared tile only when the layer writes
// to it, so keeping the old state costs one reference per tile.
//
// Partial mode (the layer covers everything the stroke can paint): the tiles a dab touches
// are saved the first time, and one entry with them is pushed when the stroke ends. Full mode
// (the layer may be extended first): an entry with the whole layer is pushed when the stroke
// starts, and the recorder only keeps a snapshot of the tiles for reading.

#include "document/Core.History.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Undo.ReadTiles.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class TDocumentData;
class TPaintCorePaintData;
class TPixelLayer;
class TZTKBitmap;
class TZTKTileManager;

enum class TPaintCoreUndoMode : uint8_t { Full, Partial };

class TPaintCoreUndo {
public:
  TPaintCoreUndo() = default;
  TPaintCoreUndo(const TPaintCoreUndo&) = delete;
  TPaintCoreUndo& operator=(const TPaintCoreUndo&) = delete;

  // At stroke start, before the layer is prepared: takes the stroke's document, layer,
  // caption and kind, chooses the mode and in Full mode pushes the whole-layer entry.
  void Setup(const TPaintCorePaintData& paintData);
  // Once the layer is prepared: creates the tile managers of the mode.
  void Add();
  // Before a dab is written to area (layer pixels): saves the tiles touched for the first time.
  // Inline for the case of most small dabs, which fall on tiles the dab before saved whole
  // and only widen the extents. With fetchAhead the pixels of a tile saved now start coming
  // into this thread's caches, for its own write, which follows; a dab that other threads
  // write leaves them where they are.
  void Update(const TRect& area, bool fetchAhead = true) {
    const TRect& last = FLastSpan;
    if (FMode == TPaintCoreUndoMode::Partial && FLayer != nullptr && FLastSpanSaved && !area.IsEmpty() &&
        area.Left >> ZTKTileShift >= last.Left && area.Top >> ZTKTileShift >= last.Top &&
        (area.Right - 1) >> ZTKTileShift <= last.Right && (area.Bottom - 1) >> ZTKTileShift <= last.Bottom) {
      if (FPixelTiles) WidenExtents(area);
      return;
    }
    UpdateTiles(area, fetchAhead);
  }
  // The layer's pixels of area as they were before the stroke, in the layer's format; parts
  // of area outside the layer are zero. Any thread may read while the stroke's dab is open;
  // the thread that added the tiles keeps the tiles it read through for its next reads.
  TPaintCoreBuffer ReadPixelData(const TRect& area) const;
  // The same into buffer, which keeps its memory from dab to dab; it is left empty where
  // ReadPixelData would answer an empty buffer.
  void ReadPixelData(const TRect& area, TPaintCoreBuffer& buffer) const;
  // The same for the layer's depth; empty when the layer has none.
  TPaintCoreBuffer ReadImpastoData(const TRect& area) const;
  // At stroke end: pushes the Partial entry, records the painted layer in its document's
  // change set and resets the recorder.
  void Commit();

  TPaintCoreUndoMode Mode() const { return FMode; }
  const std::shared_ptr<TZTKTileManager>& PixelTiles() const { return FPixelTiles; }
  const std::shared_ptr<TZTKTileManager>& ImpastoTiles() const { return FImpastoTiles; }
  const TRect& Extents() const { return FExtents; }

private:
  // Update for an area not known to be saved already.
  void UpdateTiles(const TRect& area, bool fetchAhead);
  void WidenExtents(const TRect& area) {
    FExtents = {std::min(FExtents.Left, area.Left), std::min(FExtents.Top, area.Top),
                std::max(FExtents.Right, area.Right), std::max(FExtents.Bottom, area.Bottom)};
  }
  void PushWholeLayer();
  void PushPartial();
  void ReleaseTiles();
  // done marks the tiles of saved already looked after, so a dab checks each tile once a stroke;
  // savedSlots keeps the tile each such slot of saved then holds. True when every tile of area
  // is looked after now.
  static bool SaveTiles(TZTKTileManager& saved, std::vector<uint8_t>& done, std::vector<pZTKTile>& savedSlots,
                        TZTKBitmap& bitmap, const TRect& area, bool fetchAhead);
  void ReadData(const TRect& area, TZTKBitmap& bitmap, const std::shared_ptr<TZTKTileManager>& saved,
                const std::vector<pZTKTile>& savedSlots, TPaintCoreBuffer& buffer) const;

  TDocumentData* FDocument = nullptr;
  TPixelLayer* FLayer = nullptr;
  QString FCaption;
  THistoryEntryKind FKind = THistoryEntryKind::Default;
  TPaintCoreUndoMode FMode = TPaintCoreUndoMode::Partial;
  std::shared_ptr<TZTKTileManager> FPixelTiles;
  std::shared_ptr<TZTKTileManager> FImpastoTiles;
  std::vector<uint8_t> FPixelSaved;
  std::vector<uint8_t> FImpastoSaved;
  // Partial mode: the tile in each slot of the saved managers once saved, else nullptr, so
  // that the stroke thread's reads find them without the managers' locks. Only the stroke
  // thread changes the slots.
  std::vector<pZTKTile> FPixelSlots;
  std::vector<pZTKTile> FImpastoSlots;
  // The tiles (in tile columns and rows, right and bottom inclusive) of the last area whose
  // tiles were all saved, when FLastSpanSaved.
  TRect FLastSpan;
  bool FLastSpanSaved = false;
  TRect FExtents;
  bool FDrawToImpasto = false;
  bool FEnabled = true;
  // The tiles the stroke thread's reads went through; given back before the tiles they come
  // from are released.
  mutable TPaintCoreUndoReadTiles FReadTiles;
  std::thread::id FStrokeThread;
};
