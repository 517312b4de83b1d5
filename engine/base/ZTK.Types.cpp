/*
 * Intersects two rectangles edge by edge; sides 0..10 and 20..30 give 20..10, hence the zero
 * rectangle.
 */
#include "engine/base/ZTK.Types.h"

#include <algorithm>

TRect IntersectRect(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left || r.Bottom < r.Top) {
    return TRect{};
  }
  return r;
}
