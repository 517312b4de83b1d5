/*
 * Rejects an empty mask or a radius below 1 first, so the filter and its erosion body never
 * receive either.
 */
#include "core/bitmap/Core.Bitmap.Shrink.h"

#include "core/bitmap/Core.Bitmap.MaskFilter.h"

bool TBitmapShrink::Shrink(TZTKBitmap& mask, int32_t radius, const TProcessProgressEvent& progress) {
  if (mask.Empty() || radius < 1) return false;
  RunMaskFilter(mask, mask.Height(), progress, MorphologyBody(TMorphologyKind::Shrink, radius));
  return true;
}
