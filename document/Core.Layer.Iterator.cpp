/*
 * Picks a layer's pixel and impasto bitmaps and hands them to TBitmapIterator with the caller's
 * procedure. The forms without a merge mode cover whole bitmaps; those with a clear colour fall
 * back to them when the document has no selection, and otherwise go through Masked, which adds the
 * selection mask and a pair of matching rectangles. Runs happen inside an update bracket on the
 * document data. A refused run makes the result false but does not stop the next bitmap of the
 * set.
 */
#include "document/Core.Layer.Iterator.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>

namespace {

using TModes = TBitmapIteratorProcessModes;
using M = TBitmapIteratorProcessMode;

// Throws before the constructor binds its FLayer reference, so the methods can use the layer
// without testing for null.
TPixelLayer& LayerToIterate(TDocumentData& document, int32_t index) {
  TPixelLayer* layer = document.Layer().GetLayer(index);
  if (layer == nullptr) throw EVelmiraError(QStringLiteral("There is no layer at index %1 to iterate").arg(index));
  return *layer;
}

// Reading needs the source's pixels, writing the destination's; both need both.
TRect RunRect(const TZTKBitmap& source, const TZTKBitmap& destination, TModes modes) {
  const TRect s = source.BoundsRect(), d = destination.BoundsRect();
  const bool read = modes.Contains(M::Read), write = modes.Contains(M::Write);
  if (read && !write) return s;
  if (write && !read) return d;
  if (read && write) {
    const TRect r = IntersectRect(s, d);
    // An empty overlap becomes the default rectangle, whatever edges the intersection left in it.
    return r.IsEmpty() ? TRect{} : r;
  }
  // With neither flag set the area spans both bitmaps: bounds 0,0,100,50 and 0,0,80,60 give
  // 0,0,100,60.
  return {std::min(s.Left, d.Left), std::min(s.Top, d.Top), std::max(s.Right, d.Right), std::max(s.Bottom, d.Bottom)};
}

// Fixes the order of a run: pixel first, then impasto.
constexpr TLayerIteratorSource Sources[] = {TLayerIteratorSource::Pixel, TLayerIteratorSource::Impasto};

// Called before the selection is looked at, so Clear without a colour raises even when no
// selection exists and the merge mode would go unused.
void RefuseClear(TBitmapIteratorMergeMode mergeMode) {
  if (mergeMode == TBitmapIteratorMergeMode::Clear) throw EArgumentError("No color specified for clear merge mode");
}

}  // namespace

TLayerIterator::TLayerIterator(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(LayerToIterate(document, layerIndex)) {}

// Null means the layer has no impasto. The forms taking a set skip such a bitmap and keep their
// result; the forms with a single destination return false.
TZTKBitmap* TLayerIterator::Bitmap(TLayerIteratorSource source) const {
  if (source == TLayerIteratorSource::Pixel) return &FLayer.Pixel();
  return FLayer.HasImpasto() ? &FLayer.Impasto() : nullptr;
}

bool TLayerIterator::Process(TLayerIteratorSources layerSource, TZTKParallelMode parallelMode, TModes processModes,
                             const TBitmapIteratorProcedure& proc) {
  // Asking for impasto alone on a layer without it processes nothing and still returns true.
  bool result = !layerSource.IsEmpty();
  TZTKUpdateBracket update(FDocument.Data());
  for (TLayerIteratorSource source : Sources) {
    TZTKBitmap* bitmap = layerSource.Contains(source) ? Bitmap(source) : nullptr;
    if (bitmap == nullptr) continue;
    // Source and destination are the same bitmap, so the procedure works in place.
    if (!TBitmapIterator::Process(*bitmap, *bitmap, bitmap->BoundsRect(), parallelMode, processModes, proc))
      result = false;
  }
  return result;
}

bool TLayerIterator::Process(TZTKBitmap& source, TLayerIteratorSource layerDestination, TZTKParallelMode parallelMode,
                             TModes processModes, const TBitmapIteratorProcedure& proc) {
  // An empty source settles the result as false, though the run below is still attempted.
  bool result = !source.Empty();
  TZTKUpdateBracket update(FDocument.Data());
  TZTKBitmap* destination = Bitmap(layerDestination);
  if (destination == nullptr) return false;
  if (!TBitmapIterator::Process(source, *destination, RunRect(source, *destination, processModes), parallelMode,
                                processModes, proc))
    result = false;
  return result;
}

bool TLayerIterator::Process(TLayerIteratorSources layerSource, TZTKParallelMode parallelMode, TModes processModes,
                             TBitmapIteratorMergeMode mergeMode, const TBitmapIteratorProcedure& proc) {
  RefuseClear(mergeMode);
  return Process(layerSource, parallelMode, processModes, mergeMode, TColorRGB16{}, proc);
}

bool TLayerIterator::Process(TZTKBitmap& source, TLayerIteratorSource layerDestination, TZTKParallelMode parallelMode,
                             TModes processModes, TBitmapIteratorMergeMode mergeMode,
                             const TBitmapIteratorProcedure& proc) {
  RefuseClear(mergeMode);
  return Process(source, layerDestination, parallelMode, processModes, mergeMode, TColorRGB16{}, proc);
}

bool TLayerIterator::Process(TLayerIteratorSources layerSource, TZTKParallelMode parallelMode, TModes processModes,
                             TBitmapIteratorMergeMode mergeMode, const TColorRGB16& clearColor,
                             const TBitmapIteratorProcedure& proc) {
  // Without a selection the merge mode and clear colour are dropped and the procedure's output
  // covers the whole bitmap, even under Clear.
  if (!FDocument.Selection().IsPresent()) return Process(layerSource, parallelMode, processModes, proc);
  bool result = !layerSource.IsEmpty();
  TZTKUpdateBracket update(FDocument.Data());
  for (TLayerIteratorSource source : Sources) {
    TZTKBitmap* bitmap = layerSource.Contains(source) ? Bitmap(source) : nullptr;
    if (bitmap == nullptr) continue;
    if (!Masked(nullptr, *bitmap, parallelMode, processModes, mergeMode, clearColor, proc)) result = false;
  }
  return result;
}

bool TLayerIterator::Process(TZTKBitmap& source, TLayerIteratorSource layerDestination, TZTKParallelMode parallelMode,
                             TModes processModes, TBitmapIteratorMergeMode mergeMode, const TColorRGB16& clearColor,
                             const TBitmapIteratorProcedure& proc) {
  // In this fallback RunRect chooses the area from the read and write flags.
  if (!FDocument.Selection().IsPresent()) return Process(source, layerDestination, parallelMode, processModes, proc);
  bool result = !source.Empty();
  TZTKUpdateBracket update(FDocument.Data());
  TZTKBitmap* destination = Bitmap(layerDestination);
  if (destination == nullptr) return false;
  if (!Masked(&source, *destination, parallelMode, processModes, mergeMode, clearColor, proc)) result = false;
  return result;
}

void TLayerIterator::SelectionRects(TRect& layerRect, TRect& maskRect) const {
  const TSelectionAccess& selection = FDocument.Selection();
  layerRect = RoundRect(selection.LocationToLayer(&FLayer));
  const TFloatRect& at = FLayer.Location();
  const TFloatRect& selected = selection.Location();
  // The offset is rounded once and added to both edges, so the mask rectangle keeps exactly the
  // size of the layer rectangle. With the layer's left at 30 and the selection's at 50, dx is -20,
  // and layer column 20 maps to mask column 0.
  const int32_t dx = RoundToInt32(double(at.Left) - selected.Left), dy = RoundToInt32(double(at.Top) - selected.Top);
  maskRect = {layerRect.Left + dx, layerRect.Top + dy, layerRect.Right + dx, layerRect.Bottom + dy};
}

bool TLayerIterator::Masked(TZTKBitmap* source, TZTKBitmap& destination, TZTKParallelMode parallelMode,
                            TModes processModes, TBitmapIteratorMergeMode mergeMode, const TColorRGB16& clearColor,
                            const TBitmapIteratorProcedure& proc) {
  TRect layerRect, maskRect;
  SelectionRects(layerRect, maskRect);
  // A null source means in place. For a separate source no offset is passed, only the rectangle in
  // layer coordinates.
  TZTKBitmap& from = source != nullptr ? *source : destination;
  return TBitmapIterator::Process(from, destination, FDocument.Selection().Mask(), layerRect, maskRect, parallelMode,
                                  processModes, mergeMode, clearColor, proc);
}

int32_t TLayerIterator::Clips(TLayerIteratorSources layerSource, bool applySelection) const {
  // One rectangle serves both bitmaps, so the impasto is counted by the pixel bitmap's bounds. If
  // it holds 6 blocks, asking for both sources gives 12, or 6 when the layer has no impasto.
  TRect rect = FLayer.Pixel().BoundsRect();
  if (applySelection && FDocument.Selection().IsPresent()) {
    TRect maskRect;
    SelectionRects(rect, maskRect);
  }
  const int32_t count = TBitmapIterator::BlockCount(rect);
  int32_t result = 0;
  if (layerSource.Contains(TLayerIteratorSource::Pixel)) result += count;
  if (layerSource.Contains(TLayerIteratorSource::Impasto) && FLayer.HasImpasto()) result += count;
  return result;
}
