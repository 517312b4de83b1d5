#pragma once
// Captures the distinct colours of a bitmap's area into a swatch list. A colour joins the list
// unless a swatch there differs from it by at most the threshold on each channel; the area is
// read in blocks of 64 × 64 pixels, row by row, and each block row by row. The test looks
// only at the swatches of neighbouring cells of a grid one step wider than the threshold, so
// the work grows with the pixels and the colours kept, not with their product.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <vector>

class TColorSetCapture {
public:
  // Works on the list in place; it is not owned.
  explicit TColorSetCapture(std::vector<TColorRGB8>& swatches);

  // tolerance / 200 (at most 1) × 150 is the threshold. The area is clipped to the bitmap;
  // the list is emptied first unless append, holds at most 65535 colours, and gets one black
  // swatch when it would stay empty. Gray and impasto pixels add nothing.
  void Capture(const TZTKBitmap& bitmap, const TRect& area, uint8_t tolerance, bool append);

  // The largest channel difference that the tolerance counts as near.
  static int32_t ChannelLimit(uint8_t tolerance);

  static constexpr int32_t BlockSize = 64;

private:
  void CaptureArea(const TZTKBitmap& bitmap, const TRect& area, int32_t limit);

  std::vector<TColorRGB8>& FSwatches;
};
