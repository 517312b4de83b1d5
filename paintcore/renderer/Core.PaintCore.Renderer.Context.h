#pragma once
// The pixels under one dab, cut out of the layer's tiles into plain buffers: the colour
// pixels, the depth and the selection of the dab's bounds. Paint procedures read the mask at
// Offset + (i, j) and the buffers at (i, j) for every pixel of Bounds and write Pixel and
// Impasto in place; the touched tiles are saved for undo before the buffers are written back.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.PaintProcs.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.BandTiles.h"

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData;
class TPaintCorePaintData;
class TPaintCoreRegistry;
class TPaintCoreRendererStrokeTiles;
class TPaintCoreRendererTiles;
class TPixelLayer;
class TZTKBitmap;
class TZTKTileManager;
class TPaintCoreUndo;

enum class TPaintCoreRendererOption : uint8_t { KeepPixel, KeepImpasto };
using TPaintCoreRendererOptions = TZTKEnumSet<TPaintCoreRendererOption>;

class TPaintCoreRendererContext {
public:
  // Axis of a context with no dab open.
  static constexpr TPaintCorePaintSettingsRepaintAxis NoAxis = 255;

  // Finds the undo recorder in the registry.
  explicit TPaintCoreRendererContext(TPaintCoreRegistry& registry);
  ~TPaintCoreRendererContext();
  TPaintCoreRendererContext(const TPaintCoreRendererContext&) = delete;
  TPaintCoreRendererContext& operator=(const TPaintCoreRendererContext&) = delete;

  void Setup(TPaintCorePaintData* paintData) {
    FPaintData = paintData;
    FSelectionDocument = nullptr;
  }
  // Where the layer's tiles of whole dabs are kept locked from dab to dab, or nullptr to lock
  // them for every dab. The owner gives them back when the stroke ends.
  void KeepTilesIn(TPaintCoreRendererTiles* tiles) { FKeptTiles = tiles; }
  // Opens a dab of maskWidth x maskHeight centred on (x, y) in document pixels: the centre
  // falls on mask column maskWidth div 2 (the right one of the middle two for an even
  // width), likewise for rows. Reads the buffers of the part that lies on the layer, the
  // colour pixels' tiles saved for undo first. With pixelsOnDemand, and no depth to paint,
  // the colour pixels wait for ReadPixel.
  void Initialize(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight, TPaintCorePaintSettingsRepaintAxis axis,
                  bool pixelsOnDemand = false);
  // Saves the touched tiles for undo unless Initialize did, writes the buffers back and
  // closes the dab. The context is reset also when the write fails. After WriteRowsBegin the
  // rows are written already, and the dab is only closed.
  void Finalize();

  // A dab painted in bands of rows, each band read, painted and written back by one thread:
  // Open shapes the buffers as Initialize does but reads nothing into them, and leaves the
  // depth out (a dab that paints depth takes Initialize); the bands read their rows into
  // contexts of their own (ReadBand), each shaped to its band. Rows are of Bounds.
  // Without pixelMemory Pixel stays empty: the bands have buffers of their own, and a dab
  // that waits in a queue keeps none.
  void Open(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight, TPaintCorePaintSettingsRepaintAxis axis,
            bool pixelMemory = true);
  // The part of a maskWidth x maskHeight dab centred on (x, y) that Initialize or Open would
  // find on the layer, in mask pixels (Offset and the size of Bounds); empty off the layer.
  TRect MaskOnLayer(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight) const;
  // Whether Open found pixels of the layer under the dab for its bands.
  bool HasBands() const { return FBandFormat != TZTKColorFormat::None; }

  // What a band pass holds from WriteRowsBegin until every row is written: the lock that keeps
  // the view from seeing the dab half written, and the pass over the dab's tiles, which it
  // ends first.
  class TRowsHold {
  public:
    // Takes the lock, then begins the pass over area of manager's tiles, unless manager is null.
    TRowsHold(TPaintCoreRendererBandTiles& tiles, const std::shared_ptr<TZTKTileManager>& manager,
              const TRect& area);
    ~TRowsHold() { FTiles.End(); }
    TRowsHold(const TRowsHold&) = delete;
    TRowsHold& operator=(const TRowsHold&) = delete;

  private:
    TZTKPixelsWriteHold FPixels;
    TPaintCoreRendererBandTiles& FTiles;
  };
  // Saves the dab's tiles for undo, once before any row is read, and starts the pass. The
  // pass's tiles stay locked for the next dab's until ReleaseBandTiles.
  [[nodiscard]] TRowsHold WriteRowsBegin();
  // Saves the bounds of a dab opened by Open for undo, for a pass that reads its rows through
  // the stroke's tiles (TPaintCoreRendererStrokeTiles) later, on other threads: the context
  // then only gives those bands their place.
  void SaveBounds();
  // Gives back the layer tiles the band passes kept, at the end of a stroke.
  void ReleaseBandTiles() noexcept { FBandTiles.Release(); }
  // Opens this context, another than dab, on the rows first <= r < last of dab, a dab opened
  // by Open, and reads their pixels and selection: Bounds and PixelArea are those rows of
  // dab's, the buffers hold those rows alone, and the band's mask row under its first row is
  // maskTop (Offset.Y; Offset.X is dab's). A procedure then paints rows 0 .. last - first as
  // it would paint those of dab. A thread that paints bands keeps its context, and so the
  // buffers' memory, from dab to dab: shaped to a band, they stay in its processor's caches.
  // Any thread, each row once, after dab's WriteRowsBegin; with strokeTiles, through those
  // instead of dab's own, after dab's SaveBounds.
  void ReadBand(TPaintCoreRendererContext& dab, int32_t first, int32_t last, int32_t maskTop,
                TPaintCoreRendererStrokeTiles* strokeTiles = nullptr);
  // Writes the band's pixels back into dab's rows, after ReadBand, through the same tiles.
  void WriteBand(TPaintCoreRendererContext& dab, TPaintCoreRendererStrokeTiles* strokeTiles = nullptr);

  TPaintCorePaintData* PaintData() const { return FPaintData; }
  TPaintCorePaintSettingsRepaintAxis Axis() const { return FAxis; }
  TPoint Position() const { return FPosition; }
  // In layer pixels, right and bottom exclusive.
  const TRect& Bounds() const { return FBounds; }
  // The bounds of the whole dab: those of a band's context (ReadBand) hold only some of its
  // rows, and a procedure that reaches past its rows stops at the dab's.
  const TRect& DabBounds() const { return FBand ? FDabBounds : FBounds; }
  TPoint Offset() const { return FOffset; }
  TPaintCoreBuffer& Pixel() { return FPixel; }
  // Whether this dab's colour pixels are read only by ReadPixel.
  bool PixelsOnDemand() const { return FPixelsOnDemand; }
  // Reads the layer's pixels inside area, a part of Bounds, into Pixel. A procedure that
  // changes only that part reads no more: only what Pixel holds is saved for undo and written
  // back, and a dab whose Pixel stays empty changes nothing.
  void ReadPixel(const TRect& area);
  // The part of Bounds that Pixel holds.
  const TRect& PixelArea() const { return FPixelArea; }
  TPaintCoreBuffer& Impasto() { return FImpasto; }
  // Empty without a selection; outside the selection 0.
  TPaintCoreBuffer& Selection() { return FSelection; }
  TPaintCoreRendererOptions Options() const { return FOptions; }
  // A procedure that hands Pixel or Impasto on after the dab sets the matching option, so
  // that closing the dab leaves that buffer to it.
  void SetOptions(TPaintCoreRendererOptions value) { FOptions = value; }

private:
  struct TPlacement {
    TPoint Offset;
    TRect Bounds;
  };
  // Where a dab centred on (x, y) lies on the layer: its bounds in layer pixels and the mask
  // pixel at their top left.
  TPlacement PlaceOnLayer(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight) const;
  // Places the dab; answers the layer with pixels to paint, else nullptr.
  TPixelLayer* Place(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight,
                     TPaintCorePaintSettingsRepaintAxis axis);
  // Takes dab's place, and its geometry and buffer shapes cut to the rows, for ReadBand.
  void TakeShape(const TPaintCoreRendererContext& dab, int32_t first, int32_t last, int32_t maskTop);
  // Shapes the selection buffer to Bounds; false when the document has no selection.
  bool ShapeSelection();
  void ReadSelection(int32_t first, int32_t last);
  void Reset();

  TPaintCoreUndo* FUndo;
  TPaintCorePaintData* FPaintData = nullptr;
  TPaintCoreRendererTiles* FKeptTiles = nullptr;
  TPoint FPosition;
  TPaintCorePaintSettingsRepaintAxis FAxis = NoAxis;
  TRect FBounds;
  TPoint FOffset;
  bool FPixelsOnDemand = false;
  TRect FPixelArea;
  TPaintCoreBuffer FPixel;
  TPaintCoreBuffer FImpasto;
  TPaintCoreBuffer FSelection;
  TPaintCoreRendererOptions FOptions;
  // Where the layer lies in the document, and the selection's place and pixels, found when
  // the dab is opened for the bands to read.
  TPoint FLayerOrigin;
  TRect FSelectionRect;
  TZTKTileManager* FSelectionTiles = nullptr;
  // The selection mask of FSelectionDocument, found once a stroke rather than for every dab:
  // the mask object lives as long as its document, which outlives the stroke.
  TDocumentData* FSelectionDocument = nullptr;
  TZTKBitmap* FSelectionMask = nullptr;
  // The layer tiles of a dab painted in bands.
  TPaintCoreRendererBandTiles FBandTiles;
  // The format of the layer's pixels under a dab opened by Open, None off the layer.
  TZTKColorFormat FBandFormat = TZTKColorFormat::None;
  // Set once the context has been opened on a band of a dab, whose bounds are then kept.
  bool FBand = false;
  TRect FDabBounds;
  bool FRowsWritten = false;
  // The dab's bounds were saved for undo when it was opened, before its pixels were read.
  bool FSaved = false;
};
