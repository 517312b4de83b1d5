/*
 * Grows a gray mask in place by running a morphology body of the given radius through the shared
 * mask filter.
 */
#include "core/bitmap/Core.Bitmap.Grow.h"

#include "core/bitmap/Core.Bitmap.MaskFilter.h"

bool TBitmapGrow::Grow(TZTKBitmap& mask, int32_t radius, const TProcessProgressEvent& progress) {
  if (mask.Empty() || radius < 1) return false;
  RunMaskFilter(mask, mask.Height(), progress, MorphologyBody(TMorphologyKind::Grow, radius));
  return true;
}
