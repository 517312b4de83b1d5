#pragma once
// Copies between tiled bitmaps: a blend copy of a rectangle with a blend mode (stretched when
// the rectangles differ in size), and a masked copy that extracts pixels through a gray mask
// onto the destination's clear colour.

#include "engine/ZTK.Bitmap.h"

class TBitmapCopy {
public:
  // False, nothing touched, for an empty source or destination or a rectangle without area.
  static bool Copy(TZTKBitmap& src, const TRect& srcRect, TZTKBitmap& dst, const TRect& dstRect, TZTKBlendMode mode);
  // Replaces the destination rectangle with the clear colour of its format, the source
  // composited over it at the mask's opacity (Gray8 or Gray16; other masks leave it cleared).
  // False for an empty bitmap or rectangles of different sizes.
  static bool Copy(TZTKBitmap& src, const TRect& srcRect, TZTKBitmap& dst, const TRect& dstRect, TZTKBitmap& mask,
                   const TRect& maskRect);
};
