/*
 * Carries one dab from the layer into buffers and back. Initialize clips the dab to the layer and
 * reads the pixels, depth and selection under it; paint procedures then work on those buffers, and
 * Finalize updates the undo, writes the buffers back and resets the context. FBounds is the
 * clipped dab in layer pixels, while FOffset is the mask pixel that lies on its top left corner.
 */
#include "paintcore/Core.PaintCore.Renderer.Context.h"

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/ZTK.TileManager.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <algorithm>

namespace {

int32_t ClampTo32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The last column and row are passed inclusively, hence the - 1. The bitmap must have a tile
// manager and r must not be empty.
void ReadBuffer(TZTKBitmap& bitmap, const TRect& r, TPaintCoreBuffer& buffer) {
  buffer.Reshape(static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()), bitmap.ColorFormat());
  bitmap.TileManager()->ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Data(),
                                     buffer.Width() * buffer.Bpp());
}

// The row stride comes from the buffer, so it must still have the size of r.
void WriteBuffer(TZTKBitmap& bitmap, const TRect& r, const TPaintCoreBuffer& buffer) {
  bitmap.TileManager()->WriteTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Data(),
                                      buffer.Width() * buffer.Bpp());
}

}  // namespace

TPaintCoreRendererContext::TPaintCoreRendererContext(TPaintCoreRegistry& registry)
    : FUndo(registry.Find<TPaintCoreUndo>()) {}

TPaintCoreRendererContext::~TPaintCoreRendererContext() { Reset(); }

void TPaintCoreRendererContext::Initialize(int32_t x, int32_t y, int32_t maskWidth, int32_t maskHeight,
                                           TPaintCorePaintSettingsRepaintAxis axis, bool pixelsOnDemand) {
  FPixel.Clear();
  FPixelArea = {};
  FPixelsOnDemand = false;
  FImpasto.Clear();
  FPosition = {x, y};
  FAxis = axis;
  FOptions = {};
  TPixelLayer* layer = FPaintData != nullptr ? FPaintData->Layer() : nullptr;
  const TPoint origin = FPaintData != nullptr ? TPoint{FPaintData->LayerLocation().Left, FPaintData->LayerLocation().Top}
                                              : TPoint{};
  // In 64 bits: a dab far off a layer far from the origin must not wrap onto it.
  const int64_t left = int64_t(x) - maskWidth / 2 - origin.X;
  const int64_t top = int64_t(y) - maskHeight / 2 - origin.Y;
  const int64_t right = left + maskWidth, bottom = top + maskHeight;
  // The part of the mask cut off at the left and top. With x = 5, a mask 20 wide and the origin at
  // 0, left is -5 and right is 15: FOffset.X becomes 5 and FBounds runs from 0 to 15, so layer
  // column 0 lies under mask column 5.
  FOffset = {left < 0 ? ClampTo32(-left) : 0, top < 0 ? ClampTo32(-top) : 0};
  // Without a layer the size is 0, which leaves FBounds empty, so the return below comes before
  // layer is dereferenced.
  const int64_t width = layer != nullptr ? layer->Pixel().Width() : 0;
  const int64_t height = layer != nullptr ? layer->Pixel().Height() : 0;
  FBounds = {ClampTo32(std::max<int64_t>(left, 0)), ClampTo32(std::max<int64_t>(top, 0)),
             ClampTo32(std::min(right, width)), ClampTo32(std::min(bottom, height))};
  if (FBounds.IsEmpty() || layer->Pixel().TileManager() == nullptr) return;
  TZTKBitmap& impasto = layer->Impasto();
  const bool depth = FPaintData->BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color && !impasto.Empty();
  // The depth pass needs the whole dab saved for undo, which only a whole read gives.
  FPixelsOnDemand = pixelsOnDemand && !depth;
  if (!FPixelsOnDemand) ReadPixel(FBounds);
  if (depth) ReadBuffer(impasto, FBounds, FImpasto);
  ReadSelection(origin);
}

// Replaces what was read before, including changes not yet written back. FPixelArea is also the
// area Finalize saves and writes, so a smaller read narrows both.
void TPaintCoreRendererContext::ReadPixel(const TRect& area) {
  FPixel.Clear();
  FPixelArea = IntersectRect(area, FBounds);
  if (FPixelArea.IsEmpty() || FPaintData == nullptr) return;
  ReadBuffer(FPaintData->Layer()->Pixel(), FPixelArea, FPixel);
}

void TPaintCoreRendererContext::ReadSelection(const TPoint& layerOrigin) {
  TDocumentData* document = FPaintData->Document();
  if (document == nullptr || !document->Selection().IsPresent()) return;
  TZTKBitmap& mask = document->Selection().Mask();
  FSelection.Reshape(static_cast<int32_t>(FBounds.Width()), static_cast<int32_t>(FBounds.Height()),
                     mask.ColorFormat());
  const TRect s = RoundRect(document->Selection().Location());
  // The dab in document pixels, to compare with the selection. With FBounds.Left = 10 and a layer
  // origin of 200 it starts at 210; a selection placed at 150 is then read from its mask column
  // 60.
  const TRect d{FBounds.Left + layerOrigin.X, FBounds.Top + layerOrigin.Y, FBounds.Right + layerOrigin.X,
                FBounds.Bottom + layerOrigin.Y};
  const TRect overlap = IntersectRect(s, d);
  TZTKTileManager* tiles = mask.TileManager();
  // Clear the buffer unless the mask's pixels cover all of it.
  const bool covered = tiles != nullptr && !overlap.IsEmpty() && overlap == d &&
                       overlap.Right - s.Left <= tiles->Width() && overlap.Bottom - s.Top <= tiles->Height();
  // Pixels the read below does not reach must be 0 rather than left from an earlier dab, as the
  // buffer's memory is reused.
  if (!covered) FSelection.Fill(0);
  if (overlap.IsEmpty() || tiles == nullptr) return;
  // Lands inside the buffer when the selection starts within the dab: with s.Left = 215 and d.Left
  // = 210, mask column 0 goes to buffer column 5.
  tiles->ReadTileData(overlap.Left - s.Left, overlap.Top - s.Top, overlap.Right - 1 - s.Left,
                      overlap.Bottom - 1 - s.Top, FSelection.Pixel(overlap.Left - d.Left, overlap.Top - d.Top),
                      FSelection.Width() * FSelection.Bpp());
}

void TPaintCoreRendererContext::Finalize() {
  // Resets on the early return and on an error too. Declared before the pixels lock, it is
  // destroyed after it, so the reset runs once the lock is given back.
  struct TResetGuard {
    TPaintCoreRendererContext& Context;
    ~TResetGuard() { Context.Reset(); }
  } guard{*this};
  // FPixel is also empty when an on-demand dab never called ReadPixel; such a dab has no depth
  // buffer to write either.
  if (FBounds.IsEmpty() || FPixel.IsEmpty()) return;
  // Must come before the writes, while the layer still holds its old pixels.
  if (FUndo != nullptr) FUndo->Update(FPixelArea);
  TPixelLayer* layer = FPaintData->Layer();
  // The view may be composing these tiles: it sees the dab whole or not at all.
  const auto pixels = TZTKPixelsLock::Write();
  WriteBuffer(layer->Pixel(), FPixelArea, FPixel);
  // Depth is read for the whole of FBounds, so it goes back there and not to FPixelArea.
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
  // Cleared last, as the tests above read it. A request to keep a buffer thus holds for one Reset;
  // a second one clears the buffer. FPaintData stays for the next dab.
  FOptions = {};
}
