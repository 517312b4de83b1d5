#pragma once
// Runs a block procedure over a layer's pixel and/or impasto bitmap, or from a separate bitmap
// into one of them, through the bitmap iterator; with a live selection the masked forms merge
// the result through the selection mask, so a change shows only where (and as strongly as)
// the selection says.

#include "core/base/Core.Exception.h"
#include "core/bitmap/Core.Bitmap.Iterator.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;
class TZTKBitmap;

enum class TLayerIteratorSource : uint8_t { Pixel, Impasto };
using TLayerIteratorSources = TZTKEnumSet<TLayerIteratorSource>;

// A call whose arguments cannot work together.
class EArgumentError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TLayerIterator {
public:
  // The layer at layerIndex; raises EVelmiraError when there is none.
  TLayerIterator(TDocumentData& document, int32_t layerIndex);

  // The chosen layer bitmaps, whole, ignoring the selection. An impasto bitmap is processed
  // only when the layer has impasto. False without sources or when a run is refused.
  bool Process(TLayerIteratorSources layerSource, TZTKParallelMode parallelMode,
               TBitmapIteratorProcessModes processModes, const TBitmapIteratorProcedure& proc);
  // From source into one layer bitmap, ignoring the selection.
  bool Process(TZTKBitmap& source, TLayerIteratorSource layerDestination, TZTKParallelMode parallelMode,
               TBitmapIteratorProcessModes processModes, const TBitmapIteratorProcedure& proc);
  // As the forms with a clear colour; raises EArgumentError for the merge mode Clear.
  bool Process(TLayerIteratorSources layerSource, TZTKParallelMode parallelMode,
               TBitmapIteratorProcessModes processModes, TBitmapIteratorMergeMode mergeMode,
               const TBitmapIteratorProcedure& proc);
  bool Process(TZTKBitmap& source, TLayerIteratorSource layerDestination, TZTKParallelMode parallelMode,
               TBitmapIteratorProcessModes processModes, TBitmapIteratorMergeMode mergeMode,
               const TBitmapIteratorProcedure& proc);
  // Inside the selection when the document has one, merged by mergeMode; clearColor is what
  // the selected part of a background becomes under Clear.
  bool Process(TLayerIteratorSources layerSource, TZTKParallelMode parallelMode,
               TBitmapIteratorProcessModes processModes, TBitmapIteratorMergeMode mergeMode,
               const TColorRGB16& clearColor, const TBitmapIteratorProcedure& proc);
  bool Process(TZTKBitmap& source, TLayerIteratorSource layerDestination, TZTKParallelMode parallelMode,
               TBitmapIteratorProcessModes processModes, TBitmapIteratorMergeMode mergeMode,
               const TColorRGB16& clearColor, const TBitmapIteratorProcedure& proc);

  // The blocks a Process call with these sources hands out, for progress totals.
  int32_t Clips(TLayerIteratorSources layerSource, bool applySelection) const;

  TPixelLayer& Layer() const { return FLayer; }

private:
  // The selection rectangle in layer coordinates and the same area in mask coordinates.
  void SelectionRects(TRect& layerRect, TRect& maskRect) const;
  bool Masked(TZTKBitmap* source, TZTKBitmap& destination, TZTKParallelMode parallelMode,
              TBitmapIteratorProcessModes processModes, TBitmapIteratorMergeMode mergeMode,
              const TColorRGB16& clearColor, const TBitmapIteratorProcedure& proc);
  TZTKBitmap* Bitmap(TLayerIteratorSource source) const;

  TDocumentData& FDocument;
  TPixelLayer& FLayer;
};
