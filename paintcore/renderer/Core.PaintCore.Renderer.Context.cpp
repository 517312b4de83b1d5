#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.StrokeTiles.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Tiles.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <algorithm>
#include <cstring>

namespace {

int32_t ClampTo32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void ReadBuffer(TZTKBitmap& bitmap, const TRect& r, TPaintCoreBuffer& buffer) {
  buffer.Reshape(static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()), bitmap.ColorFormat());
  bitmap.TileManager()->ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Data(),
                                     buffer.Width() * buffer.Bpp());
}

void WriteBuffer(TZTKBitmap& bitmap, const TRect& r, const TPaintCoreBuffer& buffer) {
  bitmap.TileManager()->WriteTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Data(),
                                      buffer.Width() * buffer.Bpp());
}

// Reads area of the layer's colour pixels into pixel: through the kept tiles when tiles is
// set, which needs area saved for undo already, else through the manager.
[[gnu::always_inline]] inline void ReadLayerPixels(TZTKBitmap& bitmap, const TRect& area, TPaintCoreBuffer& pixel,
                                                   TPaintCoreRendererTiles* tiles) {
  if (tiles != nullptr) {
    pixel.Reshape(static_cast<int32_t>(area.Width()), static_cast<int32_t>(area.Height()), bitmap.ColorFormat());
    if (tiles->Read(bitmap.SharedTileManager(), area, pixel.Data(), pixel.Width() * pixel.Bpp())) return;
  }
  ReadBuffer(bitmap, area, pixel);
}

}  // namespace

TPaintCoreRendererContext::TPaintCoreRendererContext(TPaintCoreRegistry& registry)
    : FUndo(registry.Find<TPaintCoreUndo>()) {}

TPaintCoreRendererContext::~TPaintCoreRendererContext() { Reset(); }

TPixelLayer* TPaintCoreRendererContext::Place(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight,
                                              TPaintCorePaintSettingsRepaintAxis axis) {
  FPixel.Clear();
  FPixelArea = {};
  FPixelsOnDemand = false;
  FImpasto.Clear();
  FBandFormat = TZTKColorFormat::None;
  // A context opened again without Finalize (a queued dab's) holds no selection of the dab
  // before: ShapeSelection shapes one where the document has it.
  FSelection.Clear();
  FPosition = {x, y};
  FAxis = axis;
  FOptions = {};
  FRowsWritten = false;
  FSaved = false;
  TPixelLayer* layer = FPaintData != nullptr ? FPaintData->Layer() : nullptr;
  FLayerOrigin = FPaintData != nullptr ? TPoint{FPaintData->LayerLocation().Left, FPaintData->LayerLocation().Top}
                                       : TPoint{};
  const TPlacement placement = PlaceOnLayer(x, y, maskWidth, maskHeight);
  FOffset = placement.Offset;
  FBounds = placement.Bounds;
  if (FBounds.IsEmpty() || layer->Pixel().TileManager() == nullptr) return nullptr;
  return layer;
}

TPaintCoreRendererContext::TPlacement TPaintCoreRendererContext::PlaceOnLayer(int32_t x, int32_t y, int32_t maskWidth,
                                                                             int32_t maskHeight) const {
  const TPixelLayer* layer = FPaintData != nullptr ? FPaintData->Layer() : nullptr;
  const TPoint origin = FPaintData != nullptr ? TPoint{FPaintData->LayerLocation().Left, FPaintData->LayerLocation().Top}
                                              : TPoint{};
  // In 64 bits: a dab far off a layer far from the origin must not wrap onto it.
  const int64_t left = int64_t(x) - maskWidth / 2 - origin.X;
  const int64_t top = int64_t(y) - maskHeight / 2 - origin.Y;
  const int64_t right = left + maskWidth, bottom = top + maskHeight;
  const int64_t width = layer != nullptr ? layer->Pixel().Width() : 0;
  const int64_t height = layer != nullptr ? layer->Pixel().Height() : 0;
  if (left >= 0 && left <= right && right <= width && top >= 0 && top <= bottom && bottom <= height)
    // Most dabs: wholly on the layer, whose sides fit 32 bits, so nothing is cut or clamped.
    return {{}, {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)}};
  return {{left < 0 ? ClampTo32(-left) : 0, top < 0 ? ClampTo32(-top) : 0},
          {ClampTo32(std::max<int64_t>(left, 0)), ClampTo32(std::max<int64_t>(top, 0)),
           ClampTo32(std::min(right, width)), ClampTo32(std::min(bottom, height))}};
}

TRect TPaintCoreRendererContext::MaskOnLayer(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight) const {
  const TPixelLayer* layer = FPaintData != nullptr ? FPaintData->Layer() : nullptr;
  const TPlacement placement = PlaceOnLayer(x, y, maskWidth, maskHeight);
  if (placement.Bounds.IsEmpty() || layer == nullptr || layer->Pixel().TileManager() == nullptr) return {};
  return {placement.Offset.X, placement.Offset.Y, ClampTo32(placement.Offset.X + placement.Bounds.Width()),
          ClampTo32(placement.Offset.Y + placement.Bounds.Height())};
}

void TPaintCoreRendererContext::Initialize(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight,
                                           TPaintCorePaintSettingsRepaintAxis axis, bool pixelsOnDemand) {
  TPixelLayer* layer = Place(x, y, maskWidth, maskHeight, axis);
  if (layer == nullptr) return;
  TZTKBitmap& impasto = layer->Impasto();
  const bool depth = FPaintData->BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color && !impasto.Empty();
  // The depth pass needs the whole dab saved for undo, which only a whole read gives.
  FPixelsOnDemand = pixelsOnDemand && !depth;
  if (!FPixelsOnDemand) {
    // Saved before the tiles are read: a kept tile is then locked for writing only after its
    // pixels are safe, and is written without another copy.
    if (FUndo != nullptr) FUndo->Update(FBounds);
    FSaved = true;
    // ReadPixel(FBounds) without its checks: Place emptied Pixel and found the bounds on the layer.
    FPixelArea = FBounds;
    ReadLayerPixels(layer->Pixel(), FBounds, FPixel, FKeptTiles);
  }
  if (depth) ReadBuffer(impasto, FBounds, FImpasto);
  if (ShapeSelection()) ReadSelection(0, static_cast<int32_t>(FBounds.Height()));
}

void TPaintCoreRendererContext::ReadPixel(const TRect& area) {
  FPixel.Clear();
  FPixelArea = IntersectRect(area, FBounds);
  if (FPixelArea.IsEmpty() || FPaintData == nullptr) return;
  ReadLayerPixels(FPaintData->Layer()->Pixel(), FPixelArea, FPixel, FSaved ? FKeptTiles : nullptr);
}

void TPaintCoreRendererContext::Open(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight,
                                     TPaintCorePaintSettingsRepaintAxis axis, bool pixelMemory) {
  TPixelLayer* layer = Place(x, y, maskWidth, maskHeight, axis);
  if (layer == nullptr) return;
  FPixelArea = FBounds;
  FBandFormat = layer->Pixel().ColorFormat();
  if (pixelMemory)
    FPixel.Reshape(static_cast<int32_t>(FBounds.Width()), static_cast<int32_t>(FBounds.Height()), FBandFormat);
  ShapeSelection();
}

TPaintCoreRendererContext::TRowsHold::TRowsHold(TPaintCoreRendererBandTiles& tiles,
                                                const std::shared_ptr<TZTKTileManager>& manager, const TRect& area)
    : FPixels(TZTKPixelsLock::Write()), FTiles(tiles) {
  if (manager) tiles.Begin(manager, area);
}

TPaintCoreRendererContext::TRowsHold TPaintCoreRendererContext::WriteRowsBegin() {
  // Set first: should the undo recorder fail, closing the dab must not write unread rows.
  FRowsWritten = true;
  if (FBounds.IsEmpty() || FPixel.IsEmpty()) return {FBandTiles, nullptr, {}};
  // Saved before the tiles are locked for writing, so that each is locked once for its
  // reads and writes, its old pixels safe. The pool's threads write them, so their pixels
  // are not fetched to this one.
  if (FUndo != nullptr) FUndo->Update(FBounds, false);
  return {FBandTiles, FPaintData->Layer()->Pixel().SharedTileManager(), FBounds};
}

void TPaintCoreRendererContext::SaveBounds() {
  FRowsWritten = true;
  // The queue's helpers write the dab's pixels, later: they are not fetched to this thread.
  if (FUndo != nullptr && !FBounds.IsEmpty()) FUndo->Update(FBounds, false);
}

void TPaintCoreRendererContext::ReadBand(TPaintCoreRendererContext& dab, int32_t first, int32_t last, int32_t maskTop,
                                         TPaintCoreRendererStrokeTiles* strokeTiles) {
  TakeShape(dab, first, last, maskTop);
  if (FPixel.IsEmpty()) return;
  if (strokeTiles != nullptr) strokeTiles->Read(FBounds, FPixel.Data(), FPixel.Width() * FPixel.Bpp());
  else dab.FBandTiles.Read(first, last, FPixel.Data(), FPixel.Width() * FPixel.Bpp());
  ReadSelection(0, FPixel.Height());
}

void TPaintCoreRendererContext::TakeShape(const TPaintCoreRendererContext& dab, int32_t first, int32_t last,
                                          int32_t maskTop) {
  FPaintData = dab.FPaintData;
  FPosition = dab.FPosition;
  FAxis = dab.FAxis;
  FOptions = {};
  FLayerOrigin = dab.FLayerOrigin;
  const int32_t rows = std::max(last - first, 0);
  FBand = true;
  FDabBounds = dab.FBounds;
  FBounds = {dab.FBounds.Left, dab.FBounds.Top + first, dab.FBounds.Right, dab.FBounds.Top + first + rows};
  FOffset = {dab.FOffset.X, maskTop};
  FPixelArea = FBounds;
  FSelectionRect = dab.FSelectionRect;
  FSelectionTiles = dab.FSelectionTiles;
  if (dab.FBandFormat == TZTKColorFormat::None) FPixel.Clear();
  else FPixel.Reshape(static_cast<int32_t>(dab.FBounds.Width()), rows, dab.FBandFormat);
  if (dab.FSelection.IsEmpty()) FSelection.Clear();
  else FSelection.Reshape(dab.FSelection.Width(), rows, dab.FSelection.Format());
}

void TPaintCoreRendererContext::WriteBand(TPaintCoreRendererContext& dab, TPaintCoreRendererStrokeTiles* strokeTiles) {
  if (FPixel.IsEmpty()) return;
  if (strokeTiles != nullptr) return strokeTiles->Write(FBounds, FPixel.Data(), FPixel.Width() * FPixel.Bpp());
  const int32_t first = FBounds.Top - dab.FBounds.Top;
  dab.FBandTiles.Write(first, first + FPixel.Height(), FPixel.Data(), FPixel.Width() * FPixel.Bpp());
}

bool TPaintCoreRendererContext::ShapeSelection() {
  FSelectionTiles = nullptr;
  TDocumentData* document = FPaintData->Document();
  if (document == nullptr) return false;
  if (document != FSelectionDocument) {
    FSelectionMask = &document->Selection().Mask();
    FSelectionDocument = document;
  }
  // Whether the document has a selection, as TSelectionAccess::IsPresent tells; a mask
  // without tiles is empty, which a document without a selection answers without a call.
  TZTKBitmap& mask = *FSelectionMask;
  if (mask.TileManager() == nullptr || mask.Empty()) return false;
  FSelection.Reshape(static_cast<int32_t>(FBounds.Width()), static_cast<int32_t>(FBounds.Height()),
                     mask.ColorFormat());
  FSelectionRect = RoundRect(document->Selection().Location());
  FSelectionTiles = mask.TileManager();
  return true;
}

void TPaintCoreRendererContext::ReadSelection(int32_t first, int32_t last) {
  if (FSelection.IsEmpty() || first >= last) return;
  const TRect& s = FSelectionRect;
  const int32_t top = FBounds.Top + FLayerOrigin.Y;
  const TRect d{FBounds.Left + FLayerOrigin.X, top + first, FBounds.Right + FLayerOrigin.X, top + last};
  const TRect overlap = IntersectRect(s, d);
  TZTKTileManager* tiles = FSelectionTiles;
  const int32_t stride = FSelection.Width() * FSelection.Bpp();
  // Clear the rows unless the mask's pixels cover all of them.
  const bool covered = tiles != nullptr && !overlap.IsEmpty() && overlap == d &&
                       overlap.Right - s.Left <= tiles->Width() && overlap.Bottom - s.Top <= tiles->Height();
  if (!covered) std::memset(FSelection.Pixel(0, first), 0, std::size_t(last - first) * std::size_t(stride));
  if (overlap.IsEmpty() || tiles == nullptr) return;
  tiles->ReadTileData(overlap.Left - s.Left, overlap.Top - s.Top, overlap.Right - 1 - s.Left,
                      overlap.Bottom - 1 - s.Top, FSelection.Pixel(overlap.Left - d.Left, overlap.Top - top), stride);
}

void TPaintCoreRendererContext::Finalize() {
  struct TResetGuard {
    TPaintCoreRendererContext& Context;
    ~TResetGuard() { Context.Reset(); }
  } guard{*this};
  if (FRowsWritten || FBounds.IsEmpty() || FPixel.IsEmpty()) return;
  if (FUndo != nullptr && !FSaved) FUndo->Update(FPixelArea);
  TPixelLayer* layer = FPaintData->Layer();
  // The view may be composing these tiles: it sees the dab whole or not at all.
  const auto pixels = TZTKPixelsLock::Write();
  TZTKTileManager& tiles = *layer->Pixel().TileManager();
  if (!FSaved || FKeptTiles == nullptr ||
      !FKeptTiles->Write(tiles, FPixelArea, FPixel.Data(), FPixel.Width() * FPixel.Bpp()))
    WriteBuffer(layer->Pixel(), FPixelArea, FPixel);
  if (!FImpasto.IsEmpty()) WriteBuffer(layer->Impasto(), FBounds, FImpasto);
}

void TPaintCoreRendererContext::Reset() {
  // A buffer a procedure asked to keep stays until that procedure takes it or the next dab
  // replaces it. The memory stays for the next dab.
  if (!FOptions.Contains(TPaintCoreRendererOption::KeepPixel)) FPixel.Clear();
  if (!FOptions.Contains(TPaintCoreRendererOption::KeepImpasto)) FImpasto.Clear();
  FSelection.Clear();
  FPosition = {};
  FAxis = NoAxis;
  FBounds = {};
  FOffset = {};
  FPixelsOnDemand = false;
  FPixelArea = {};
  FOptions = {};
  FRowsWritten = false;
  FSaved = false;
}
