#include "document/Core.DocumentData.Operation.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <vector>

void TDocumentDataOperation::StartProgress(int32_t total) {
  FProgress.OnPercentChanged = OnProgress;
  FProgress.Init(total);
  FProgressStep = 0;
}

void TDocumentDataOperation::StepProgress() {
  ++FProgressStep;
  FProgress.SetPosition(FProgressStep);
}

TProcessProgressEvent TDocumentDataOperation::BitmapProgress() {
  const int32_t start = FProgressStep;
  FProgressStep += 100;
  return [this, start](uint8_t percent) { FProgress.SetPosition(start + percent); };
}

int32_t TDocumentDataOperation::BitmapSteps() const {
  const TLayerAccess& layers = FDocument.Layer();
  const int32_t bitmaps = FDocument.Selections().Count() + layers.Count(TLayerCountType::PixelLayer) +
                          layers.Count(TLayerCountType::TextLayer) + layers.Count(TLayerCountType::ImpastoLayer);
  return bitmaps * 100;
}

void TDocumentDataOperation::ResizeCanvas(int32_t width, int32_t height) {
  FDocument.Adjust(width, height, FDocument.Dpi(), FDocument.Mode());
}

void TDocumentDataOperation::RecordWholeDocument() {
  TDocumentDataChanges& changes = FDocument.Changes();
  const TLayerAccess& layers = FDocument.Layer();
  for (int32_t i = 0; i < layers.Count(); ++i)
    if (HasPixels(*layers.GetLayer(i))) changes.Record(TDocumentChange::LayerPixels, layers.GetLayer(i)->ID());
  const TSelections& selections = FDocument.Selections();
  for (int32_t i = 0; i < selections.Count(); ++i)
    changes.Record(TDocumentChange::SavedSelectionPixels, selections.Get(i)->ID());
  if (FDocument.Selection().IsPresent()) changes.Record(TDocumentChange::Selection);
  changes.RecordArea(WholeDocumentArea);
}

void TDocumentDataOperation::ConvertToPixel(TPixelLayer& layer) {
  if (auto* text = dynamic_cast<TTextLayer*>(&layer)) text->ConvertTo(TLayerStyle::Pixel);
}

bool TDocumentDataOperation::HasPixels(const TPixelLayer& layer) {
  return layer.Style() != TLayerStyle::Group;
}

void CopyBitmapRect(TZTKBitmap& src, const TRect& srcRect, TZTKBitmap& dst, TPoint at) {
  if (src.Empty() || dst.Empty()) return;
  const TRect from = IntersectRect(srcRect, src.BoundsRect());
  const int32_t dx = at.X - srcRect.Left, dy = at.Y - srcRect.Top;
  const TRect to = IntersectRect(MoveRect(from, dx, dy), dst.BoundsRect());
  if (to.IsEmpty()) return;
  TZTKUpdateBracket update(dst);
  TZTKTileManager& in = *src.TileManager();
  TZTKTileManager& out = *dst.TileManager();
  const int bpp = dst.Bpp();
  std::vector<uint8_t> block;
  // Clips on the destination's tile grid, each tile written once. One thread: copying a tile
  // is so little work that threads mostly wait for the tile cache.
  TZTKParallel::ForEachClipST(dst.BoundsRect(), {ZTKTileSize, ZTKTileSize}, [&](const TRect& tile) {
    const TRect clip = IntersectRect(tile, to);
    if (clip.IsEmpty()) return;
    block.resize(size_t(clip.Width()) * clip.Height() * bpp);
    const int32_t stride = int32_t(clip.Width()) * bpp;
    in.ReadTileData(clip.Left - dx, clip.Top - dy, clip.Right - 1 - dx, clip.Bottom - 1 - dy, block.data(), stride);
    out.WriteTileData(clip.Left, clip.Top, clip.Right - 1, clip.Bottom - 1, block.data(), stride);
  });
  dst.Changed();
}

void CropBitmap(TZTKBitmap& bitmap, const TRect& rect) {
  if (bitmap.Empty()) return;
  TZTKUpdateBracket update(bitmap);
  TZTKBitmap copy;
  copy.Assign(&bitmap);
  bitmap.SetSize(int32_t(std::max<int64_t>(rect.Width(), 0)), int32_t(std::max<int64_t>(rect.Height(), 0)),
                 bitmap.ColorFormat());
  if (!rect.IsEmpty()) CopyBitmapRect(copy, rect, bitmap, {0, 0});
}

TColorRGB16 WidenColor(const TColorRGB8& color) {
  return {Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R]};
}

TFloatRect MoveRect(const TFloatRect& rect, float dx, float dy) {
  return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

TRect MoveRect(const TRect& rect, int32_t dx, int32_t dy) {
  return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}
