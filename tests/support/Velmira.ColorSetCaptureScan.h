#pragma once
// The plain capture scan that defines the colour set's capture: the area in 64 × 64 blocks,
// row by row, each block row by row, every pixel with alpha above 0 compared with every
// swatch kept so far; slow, for tests and benchmarks to measure the real one against. Reads
// RGBA8 bitmaps.

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

inline std::vector<TColorRGB8> ScannedLiterally(const TZTKBitmap& bitmap, const TRect& area, uint8_t tolerance,
                                                std::vector<TColorRGB8> swatches) {
  const float threshold = std::min(1.0f, float(tolerance) / 200.0f) * 150.0f;
  const auto add = [&](int r, int g, int b) {
    for (const TColorRGB8 swatch : swatches)
      if (float(std::abs(swatch.R - r)) <= threshold && float(std::abs(swatch.G - g)) <= threshold &&
          float(std::abs(swatch.B - b)) <= threshold)
        return;
    swatches.push_back({uint8_t(b), uint8_t(g), uint8_t(r)});
  };
  const TZTKBitmapHelper reader(const_cast<TZTKBitmap&>(bitmap));
  std::vector<TColorRGBA8> block(64 * 64);
  for (int32_t top = area.Top; top < area.Bottom; top += 64)
    for (int32_t left = area.Left; left < area.Right; left += 64) {
      const int32_t right = std::min(left + 64, area.Right), bottom = std::min(top + 64, area.Bottom);
      reader.ReadRect(left, top, right, bottom, block.data());
      for (int32_t i = 0; i < (right - left) * (bottom - top); ++i)
        if (block[size_t(i)].A != 0)
          add(block[size_t(i)].R, block[size_t(i)].G, block[size_t(i)].B);
    }
  if (swatches.empty())
    swatches.push_back({0, 0, 0});
  return swatches;
}
