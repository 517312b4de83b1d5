#pragma once
// The colour-range fill: every pixel of a limit rectangle gets its mask value.

#include "core/bitmap/Core.Bitmap.Mask.Helper.h"
#include "engine/base/ZTK.Types.h"

// A cursor gives the source pixel at (x, y) (Pixel) and reads and writes the mask value
// there (MaskAt, SetMask); the tiled cursor exchanges tiles only at tile boundaries.
template <class TCursor>
void FillMaskArea(TCursor& cursor, const TRect& limit, const TBitmapMaskColors& colors, const TBitmapMaskRule& rule) {
  TBitmapMaskValuer(colors, rule).WithValue([&](auto value) {
    for (int32_t y = limit.Top; y < limit.Bottom; ++y)
      for (int32_t x = limit.Left; x < limit.Right; ++x) cursor.SetMask(x, y, value(cursor.Pixel(x, y)));
  });
}
