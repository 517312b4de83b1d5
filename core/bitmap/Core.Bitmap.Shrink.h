#pragma once
// Contraction of a gray selection mask: erosion by a disc, in place.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"

class TBitmapShrink {
public:
  // Each pixel becomes the minimum over the disc of the given radius, positions
  // outside the mask counting as 0. False, doing nothing, for an empty mask or radius < 1.
  // Raises EVelmiraError for formats other than Gray8 and Gray16.
  static bool Shrink(TZTKBitmap& mask, int32_t radius, const TProcessProgressEvent& progress);
};
