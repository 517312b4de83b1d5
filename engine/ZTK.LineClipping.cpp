#include "engine/ZTK.LineClipping.h"

#include "engine/base/ZTK.LowLevel.h"

namespace {

constexpr unsigned Left = 1, Right = 2, Above = 4, Below = 8;

struct TClipRect {
  int64_t MinX, MinY, MaxX, MaxY;
};

unsigned XCode(int64_t x, const TClipRect& r) {
  return (x < r.MinX ? Left : 0u) | (x > r.MaxX ? Right : 0u);
}

unsigned OutCode(int64_t x, int64_t y, const TClipRect& r) {
  return XCode(x, r) | (y < r.MinY ? Above : 0u) | (y > r.MaxY ? Below : 0u);
}

bool Done(unsigned c1, unsigned c2) {
  return (c1 & c2) != 0 || (c1 | c2) == 0;
}

// num * mul / den rounded half away from zero, as MulDiv does. Coordinates are taken in
// 64 bits because their differences overflow 32 bits near the ends of the range; the
// quotient never exceeds |mul| since |num| <= |den| on every clipping step.
int64_t Step(int64_t num, int64_t mul, int64_t den) {
  if (den == 0) {
    return -1;  // MulDiv's answer; only an inverted rectangle gets here
  }
  const __int128 product = __int128(num) * mul;
  const __int128 magnitude = product < 0 ? -product : product;
  const __int128 divisor = den < 0 ? -__int128(den) : __int128(den);
  const int64_t rounded = int64_t((magnitude + divisor / 2) / divisor);
  return (product < 0) != (den < 0) ? -rounded : rounded;
}

// Moves the end points onto the rectangle's edges; answers whether both end up inside.
bool Clip(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2, const TClipRect& r) {
  unsigned c1 = OutCode(x1, y1, r), c2 = OutCode(x2, y2, r);
  if (Done(c1, c2)) {
    return (c1 | c2) == 0;
  }
  if (c1 & (Above | Below)) {
    const int64_t v = c1 < Below ? r.MinY : r.MaxY;
    x1 += Step(v - y1, x2 - x1, y2 - y1);
    y1 = v;
    c1 = XCode(x1, r);
  }
  if (c2 & (Above | Below)) {
    const int64_t v = c2 < Below ? r.MinY : r.MaxY;
    x2 += Step(v - y2, x2 - x1, y2 - y1);
    y2 = v;
    c2 = XCode(x2, r);
  }
  if (Done(c1, c2)) {
    return (c1 | c2) == 0;
  }
  if (c1 != 0) {
    const int64_t v = c1 == Left ? r.MinX : r.MaxX;
    y1 += Step(v - x1, y2 - y1, x2 - x1);
    x1 = v;
  }
  if (c2 != 0) {
    const int64_t v = c2 == Left ? r.MinX : r.MaxX;
    y2 += Step(v - x2, y2 - y1, x2 - x1);
    x2 = v;
  }
  return true;
}

}  // namespace

bool ClipLine(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t minX, int32_t minY, int32_t maxX,
              int32_t maxY) {
  int64_t ax = x1, ay = y1, bx = x2, by = y2;
  const bool inside = Clip(ax, ay, bx, by, TClipRect{minX, minY, maxX, maxY});
  // Every moved coordinate lies between the original end points, so it fits in 32 bits.
  x1 = int32_t(ax), y1 = int32_t(ay), x2 = int32_t(bx), y2 = int32_t(by);
  return inside;
}

bool ClipLineF(float& x1, float& y1, float& x2, float& y2, int32_t minX, int32_t minY, int32_t maxX,
               int32_t maxY) {
  const auto floor = LowLevelRoutines().FloorSingle;
  int32_t ix1 = floor(x1), iy1 = floor(y1), ix2 = floor(x2), iy2 = floor(y2);
  const bool inside = ClipLine(ix1, iy1, ix2, iy2, minX, minY, maxX, maxY);
  x1 = float(ix1), y1 = float(iy1), x2 = float(ix2), y2 = float(iy2);
  return inside;
}
