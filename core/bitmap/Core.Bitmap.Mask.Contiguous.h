#pragma once
// The flood fill: a scan-line fill over spans with 4-connectivity from a seed, inside a
// limit rectangle.

#include "core/bitmap/Core.Bitmap.Mask.Helper.h"
#include "engine/ZTK.Types.h"

#include <cstdint>
#include <deque>

namespace BitmapMaskDetail {

// Fills from (x, y) to the left and right while values are not 0, writing each examined
// pixel (the stopping 0 included); answers the first rejected column on each side (or the
// limit's edge beyond the last column).
template <class TCursor, class TValue>
std::pair<int32_t, int32_t> FillRun(TCursor& cursor, const TRect& limit, int32_t x, int32_t y, TValue value) {
  int32_t left = x - 1;
  for (; left >= limit.Left; --left) {
    const TColorGray16 v = value(left, y);
    cursor.SetMask(left, y, v);
    if (v == 0) break;
  }
  int32_t right = x + 1;
  for (; right < limit.Right; ++right) {
    const TColorGray16 v = value(right, y);
    cursor.SetMask(right, y, v);
    if (v == 0) break;
  }
  return {left, right};
}

}  // namespace BitmapMaskDetail

// Fills the 4-connected region of non-zero values that contains Seed. A partial value
// (anti-aliased edge) counts as filled and carries the fill on. Spans are kept as three
// integers each (row, left bound, right bound; bounds exclusive) in a first-in first-out
// queue. A seed outside the limit fills nothing.
template <class TCursor>
void FillMaskContiguous(TCursor& cursor, const TRect& limit, TPoint seed, const TBitmapMaskColors& colors,
                        const TBitmapMaskRule& rule) {
  if (seed.X < limit.Left || seed.X >= limit.Right || seed.Y < limit.Top || seed.Y >= limit.Bottom) return;
  const bool wide = !TBitmapMaskHelper::Is8BitFormat(rule.Format);
  const int channels = BitmapMaskChannels(rule.Format);
  const auto value = [&](int32_t x, int32_t y) { return BitmapMaskValue(colors, cursor.Pixel(x, y), rule, wide, channels); };

  std::deque<int32_t> queue{seed.Y, seed.X - 1, seed.X + 1};
  while (!queue.empty()) {
    const int32_t y = queue[0], l = queue[1], r = queue[2];
    queue.erase(queue.begin(), queue.begin() + 3);
    for (int32_t x = l + 1; x < r; ++x) {
      if (cursor.MaskAt(x, y) != 0) continue;
      const TColorGray16 v = value(x, y);
      if (v == 0) continue;
      cursor.SetMask(x, y, v);
      const auto [left, right] = BitmapMaskDetail::FillRun(cursor, limit, x, y, value);
      if (y + 1 < limit.Bottom) queue.insert(queue.end(), {y + 1, left, right});
      if (y - 1 >= limit.Top) queue.insert(queue.end(), {y - 1, left, right});
    }
  }
}
