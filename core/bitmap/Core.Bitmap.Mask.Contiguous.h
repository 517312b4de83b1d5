#pragma once
// The flood fill: a scan-line fill over spans with 4-connectivity from a seed, inside a
// limit rectangle.

#include "core/bitmap/Core.Bitmap.Mask.Helper.h"
#include "engine/base/ZTK.Types.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// The span fill of FillMaskContiguous below, Value giving the mask value at (x, y).
template <class TCursor, class TValue>
void FillSpans(TCursor& cursor, const TRect& limit, TPoint seed, TValue value) {
  std::vector<int32_t> queue{seed.Y, seed.X - 1, seed.X + 1, 0};
  const auto push = [&](int32_t y, int32_t left, int32_t right, int32_t step) {
    if (y >= limit.Top && y < limit.Bottom && left + 1 < right) queue.insert(queue.end(), {y, left, right, step});
  };
  size_t head = 0;
  while (head < queue.size()) {
    const int32_t y = queue[head], l = queue[head + 1], r = queue[head + 2], step = queue[head + 3];
    head += 4;
    for (int32_t x = l + 1; x < r; ++x) {
      if (cursor.MaskAt(x, y) != 0) continue;
      const TColorGray16 v = value(x, y);
      if (v == 0) continue;
      cursor.SetMask(x, y, v);
      const auto [left, right] = FillRun(cursor, limit, x, y, value);
      if (step == 0) {
        push(y + 1, left, right, 1);
        push(y - 1, left, right, -1);
      } else {
        push(y + step, left, right, step);
        push(y - step, left, std::min(right, l + 1), -step);
        push(y - step, std::max(left, r - 1), right, -step);
      }
      x = right;  // the run and the column that stopped it are done
    }
    // Spans already taken are dropped now and then, so that the queue stays short.
    if (head >= 4096 && 2 * head >= queue.size()) {
      queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(head));
      head = 0;
    }
  }
}

}  // namespace BitmapMaskDetail

// Fills the 4-connected region of non-zero values that contains Seed. A partial value
// (anti-aliased edge) counts as filled and carries the fill on. Spans are kept as four
// integers each (row, left bound, right bound, both exclusive, and the step from the row
// whose run pushed it) in a first-in first-out queue. A run found on a span pushes the
// whole run to the next row in the span's direction, but to the row it came from only the
// parts that stick out beyond the span: the rest there is the run that pushed it, already
// filled. A seed outside the limit fills nothing.
template <class TCursor>
void FillMaskContiguous(TCursor& cursor, const TRect& limit, TPoint seed, const TBitmapMaskColors& colors,
                        const TBitmapMaskRule& rule) {
  if (seed.X < limit.Left || seed.X >= limit.Right || seed.Y < limit.Top || seed.Y >= limit.Bottom) return;
  TBitmapMaskValuer(colors, rule).WithValue([&](auto pixelValue) {
    BitmapMaskDetail::FillSpans(cursor, limit, seed, [&](int32_t x, int32_t y) { return pixelValue(cursor.Pixel(x, y)); });
  });
}
