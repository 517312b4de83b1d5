/*
 * Turns a height field into normals and normals into stored pixels. PaintCoreImpastoNormal takes
 * the slopes along both axes, scales the vector (-gx, -gy, 1) to unit length and returns its X and
 * Y, which the value functions shift from -1..1 to the channel's range.
 */
#include "paintcore/Core.PaintCore.Impasto.Helper.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

float Slope(const TPaintCoreImpastoKernel& kernel, const uint16_t* heights, int32_t width, int32_t height, int32_t x,
            int32_t y) {
  float sum = 0;
  for (const TPaintCoreImpastoKernelItem& item : kernel) {
    // A neighbour past the border repeats the edge height. Both sides must be at least 1, or the
    // clamp's bounds cross.
    const int32_t sx = std::clamp(x + item.X, 0, width - 1);
    const int32_t sy = std::clamp(y + item.Y, 0, height - 1);
    sum += static_cast<float>(heights[std::size_t(sy) * std::size_t(width) + std::size_t(sx)]) / 32768.0f * item.W;
  }
  return sum;
}

}  // namespace

TPaintCoreFloatPoint PaintCoreImpastoNormal(const uint16_t* heights, int32_t width, int32_t height, int32_t x,
                                            int32_t y, int32_t invert) {
  const float gx = Slope(PaintCoreImpastoKernelX(), heights, width, height, x, y);
  const float gy = Slope(PaintCoreImpastoKernelY(), heights, width, height, x, y);
  const float nx = -gx * static_cast<float>(invert), ny = -gy * static_cast<float>(invert);
  // A slope of 4 along X alone gives -4 / sqrt(17), about -0.97.
  const float len = std::sqrt(nx * nx + ny * ny + 1.0f);
  if (len == 0) return {0, 0};
  return {nx / len, ny / len};
}

TColorImp8 PaintCoreImpastoValue8(const TPaintCoreFloatPoint& normal) {
  // A flat normal gives 127.5, stored as 128.
  return {static_cast<uint8_t>(RoundToInt32((double(normal.X) + 1) * 127.5)),
          static_cast<uint8_t>(RoundToInt32((double(normal.Y) + 1) * 127.5)), 255};
}

TColorImp16 PaintCoreImpastoValue16(const TPaintCoreFloatPoint& normal) {
  return {static_cast<uint16_t>(RoundToInt32((double(normal.X) + 1) * 16384)),
          static_cast<uint16_t>(RoundToInt32((double(normal.Y) + 1) * 16384)), 32768};
}
