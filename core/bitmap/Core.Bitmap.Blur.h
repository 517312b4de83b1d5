#pragma once
// Feathering of a gray selection mask: a separable Gaussian blur in place.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"

class TBitmapBlur {
public:
  // Blurs a Gray8 or Gray16 mask, columns first, then rows; the ends of each line extend
  // beyond the mask. False, doing nothing, for an empty mask or a radius of 0 or not finite. Raises
  // EVelmiraError for other formats.
  static bool Blur(TZTKBitmap& mask, float radius, const TProcessProgressEvent& progress);
};
