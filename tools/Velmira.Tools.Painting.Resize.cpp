/*
 * Does the arithmetic of the resize drag: the centre is fixed from the pointer and current size,
 * then the distance to the pointer gives the circle's box, the new size and its label.
 */
#include "tools/Velmira.Tools.Painting.Resize.h"

#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Painting.Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The angle, in radians, at which the size circle passes through the pointer.
constexpr double ResizeAngle = 225.25;

}  // namespace

TPoint PaintingToolResizeCentre(TPoint pointer, int32_t viewportSize, bool legacy) {
  if (legacy)
    return pointer;
  // For size 100 the offset is (-29, -41), about 50 pixels from the pointer.
  const double x = -0.5 * viewportSize;
  return {pointer.X + RoundToInt32(x * std::cos(ResizeAngle)), pointer.Y + RoundToInt32(-x * std::sin(ResizeAngle))};
}

int32_t PaintingToolResizeDistance(TPoint centre, TPoint pointer, float scale) {
  // Widened to 64 bits so that the subtraction cannot overflow. Rounding happens before scaling:
  // an offset of (3, 4) is 5, and at scale 2 becomes 2.5 and then 2.
  const int32_t distance =
      RoundToInt32(PointsDistance(int64_t(pointer.X) - centre.X, int64_t(pointer.Y) - centre.Y));
  return scale > 0 ? RoundToInt32(distance / double(scale)) : distance;
}

TRect PaintingToolResizeEllipse(TPoint centre, TPoint pointer) {
  const int32_t d = PaintingToolResizeDistance(centre, pointer, 0);
  return {centre.X - d, centre.Y - d, centre.X + d, centre.Y + d};
}

int32_t PaintingToolResizeSize(int32_t distance) {
  // Distance 0 gives 1 and 600 gives 999.
  return int32_t(std::clamp<int64_t>(2 * int64_t(distance), PaintingToolMinSize, PaintingToolMaxSize));
}

QString PaintingToolResizeText(ILocalization& localization, int32_t distance) {
  return localization.TranslateText(QStringLiteral("Size: %d"))
      .replace(QStringLiteral("%d"), QString::number(PaintingToolResizeSize(distance)));
}
