#pragma once
// Enlarges a tiled bitmap by margins on its four sides, keeping its pixels and moving them by
// whole tiles, so that full tiles are shared rather than copied.

#include "engine/ZTK.Bitmap.h"

class TBitmapExtender {
public:
  // Margins: the pixels to add on each side (Left, Top, Right, Bottom). The left and top
  // offsets and the kept extents are rounded up to multiples of 64. Answers how far the old
  // content moved, (0, 0) when the bitmap already covers the new size. Negative margins
  // count as 0.
  static TPoint Extend(TZTKBitmap& bitmap, const TRect& margins);
};
