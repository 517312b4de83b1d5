/*
 * Blends one layer's 16-bit coverage into a dab mask in fixed point; the form without a position
 * demands equal sizes, then runs the positioned one at (0, 0).
 */
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Mask.h"

void TPaintCoreWatercolorMask::BlendTo(TPaintCoreBuffer& dest) const {
  if (dest.Width() != Data.Width() || dest.Height() != Data.Height()) return;
  BlendTo(dest, {0, 0});
}

void TPaintCoreWatercolorMask::BlendTo(TPaintCoreBuffer& dest, TPoint at) const {
  if (dest.IsEmpty() || Data.IsEmpty() || at.X < 0 || at.Y < 0 || int64_t(at.X) + Data.Width() > dest.Width() ||
      int64_t(at.Y) + Data.Height() > dest.Height())
    return;
  const int32_t o = Opacity;
  const int32_t width = Data.Width();
  for (int32_t y = 0; y < Data.Height(); ++y) {
    auto* c = reinterpret_cast<uint16_t*>(dest.Pixel(at.X, at.Y + y));
    const auto* d = reinterpret_cast<const uint16_t*>(Data.Pixel(0, y));
    // With c = 0, d = 32768 and Opacity 1000 the result is 1000. Values up to 32768 keep the sum
    // within 2^30, so int32_t holds it.
    for (int32_t x = 0; x < width; ++x)
      c[x] = static_cast<uint16_t>((int32_t(c[x]) * 0x8000 + (int32_t(d[x]) - int32_t(c[x])) * o) >> 15);
  }
}
