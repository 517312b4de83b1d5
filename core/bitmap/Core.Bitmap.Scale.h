#pragma once
// Resampling of a whole tiled bitmap into a destination of another size with one of six
// separable filters, in parallel pieces.

#include "core/bitmap/Core.ProcessProgress.h"
#include "core/bitmap/Core.Bitmap.Scale.Filter.h"
#include "engine/ZTK.Bitmap.h"

class TBitmapScale {
public:
  // Resamples Src into Dst, which the caller has sized; the first and last pixels of each
  // axis map onto the first and last source pixels. False, doing nothing, when both have
  // the same size or either is empty. Raises EBitmapNotImplemented "Unknown mode %s" for a source
  // without a colour mode.
  static bool Scale(TZTKBitmap& src, TZTKBitmap& dst, TBitmapScaleQuality quality, const TProcessProgressEvent& progress);
};
