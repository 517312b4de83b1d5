#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The sum kept within 32 bits: a far pointer must not wrap the shape round.
int32_t Offset(int32_t from, int64_t by) {
  return int32_t(std::clamp<int64_t>(int64_t(from) + by, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

}  // namespace

TRect SquareDragRect(const TRect& r) {
  const int64_t w = std::llabs(int64_t(r.Right) - r.Left);
  TRect result = r;
  result.Bottom = r.Bottom > r.Top ? Offset(r.Top, w) : Offset(r.Top, -w);
  return result;
}

TRect RatioDragRect(const TRect& r, TSize ratio) {
  const float rx = std::max(0.001f, float(ratio.cx) / 100.0f), ry = std::max(0.001f, float(ratio.cy) / 100.0f);
  const int64_t cx = int64_t(r.Right) - r.Left, cy = int64_t(r.Bottom) - r.Top;
  TRect result = r;
  if (ry > rx) {
    const int64_t h = RoundToInt64(double(float(double(cy) * ry)));
    result.Bottom = Offset(r.Top, h);
    const float k = rx / ry;
    const float hk = float(double(h) * k);
    result.Right = r.Right > r.Left ? Offset(r.Left, std::llabs(RoundToInt64(hk))) : Offset(r.Left, -RoundToInt64(std::fabs(hk)));
  } else {
    const int64_t w = RoundToInt64(double(float(double(cx) * rx)));
    result.Right = Offset(r.Left, w);
    const float k = ry / rx;
    const float wk = float(double(w) * k);
    result.Bottom = r.Bottom > r.Top ? Offset(r.Top, std::llabs(RoundToInt64(wk))) : Offset(r.Top, -RoundToInt64(std::fabs(wk)));
  }
  return result;
}

TRect SizeDragRect(const TRect& r, TSize size) {
  return {r.Left, r.Top, Offset(r.Left, std::max(1, size.cx)), Offset(r.Top, std::max(1, size.cy))};
}
