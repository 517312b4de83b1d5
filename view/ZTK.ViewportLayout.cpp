#include "view/ZTK.ViewportLayout.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>

namespace {

// Whether an image extent with its two margins overflows room; in 64 bits, since a large
// scale makes the extent approach the 32-bit limit.
bool Overflows(int32_t extent, int32_t expansion, int32_t room) {
  return int64_t(extent) + 2 * int64_t(expansion) > int64_t(room);
}

int32_t Overflow(int32_t extent, int32_t expansion, int32_t room) {
  const int64_t overflow = int64_t(extent) + 2 * int64_t(expansion) - int64_t(room);
  return int32_t(std::clamp<int64_t>(overflow, 0, INT32_MAX));
}

}  // namespace

TRect ViewportRect(const TZTKViewportLayout& layout) {
  TRect r{0, 0, layout.Control.cx, layout.Control.cy};
  const int32_t s = layout.ScrollBarSize;
  const TSize e = layout.Expansion, image = layout.ImageSize;
  int32_t roomH = 0, roomV = 0;
  if (layout.ReserveBars) {
    if (layout.StatusBar) {
      roomH = roomV = s;
    } else {
      roomH = Overflows(image.cx, e.cx, r.Right) ? s : 0;
      roomV = Overflows(image.cy, e.cy, r.Bottom) ? s : 0;
      if (roomH != 0 || roomV != 0) {
        roomH = Overflows(image.cx, e.cx, r.Right - s) ? s : 0;
        roomV = Overflows(image.cy, e.cy, r.Bottom - s) ? s : 0;
      }
    }
  }
  r.Right -= roomV;
  r.Bottom -= roomH;
  return r;
}

TSize ScrollRanges(TSize bitmapSize, TSize expansion, const TRect& viewport) {
  return {Overflow(bitmapSize.cx, expansion.cx, viewport.Width()),
          Overflow(bitmapSize.cy, expansion.cy, viewport.Height())};
}

float ImageOffset(int32_t expansion, int32_t bitmapExtent, int32_t viewportExtent, int32_t scrollValue, bool centred) {
  const int64_t total = int64_t(bitmapExtent) + 2 * int64_t(expansion);
  if (centred && viewportExtent > total) {
    return float(double(expansion) + double(viewportExtent - total) / 2);
  }
  return float(int64_t(expansion) - scrollValue);
}

TSize ViewportExpansion(bool expanded, float width, float height) {
  if (!expanded) {
    return {0, 0};
  }
  return {RoundToInt32(double(width) - 150), RoundToInt32(double(height) - 150)};
}

TZTKScrollBarPlaces ScrollBarPlaces(const TRect& viewport, TSize control, int32_t statusBarSize) {
  const TRect& v = viewport;
  return {
      {v.Left + statusBarSize, v.Bottom, v.Right, control.cy},
      {v.Right, v.Top, control.cx, v.Bottom},
      {v.Right, v.Bottom, control.cx, control.cy},
      {v.Left, v.Bottom, v.Left + statusBarSize, control.cy},
  };
}

int32_t KeepRelativeScroll(int32_t oldMaximum, int32_t oldValue, int32_t newMaximum) {
  if (oldMaximum == 0) {
    return 0;
  }
  const float percent = 100.0f / float(oldMaximum) * float(oldValue);
  return RoundToInt32(double(float(newMaximum) / 100.0f * percent));
}
