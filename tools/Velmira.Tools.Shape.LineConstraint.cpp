/*
 * Snaps a dragged line by measuring its angle, sorting that into one of eight directions and
 * moving only the end point. A drag of (100, 30) measures 17 degrees and becomes horizontal; (100,
 * 50) measures 27 and becomes a diagonal of (100, 100).
 */
#include "tools/Velmira.Tools.Shape.LineConstraint.h"

#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

int32_t LineDirection(int32_t angle) {
  const struct {
    int32_t From, To, Direction;
  } ranges[] = {{23, 68, 7}, {68, 113, 6}, {113, 158, 5}, {158, 203, 3}, {203, 248, 0}, {248, 293, 1}, {293, 337, 2}};
  // Neighbouring ranges share their ends, so the order of the table decides: 68 is found in the
  // first range and gives 7, not 6.
  for (const auto& range : ranges)
    if (angle >= range.From && angle <= range.To)
      return range.Direction;
  return 4;
}

int32_t LineAngle(int64_t dx, int64_t dy) {
  if (dx == 0 || dy == 0)
    return 0;
  double degrees = std::atan2(double(dy), double(dx)) * 180 / std::numbers::pi;
  if (degrees < 0)
    degrees += 360;
  return RoundToInt32(degrees);
}

TRect ConstrainLine(const TRect& r) {
  const int64_t dx = int64_t(r.Right) - r.Left, dy = int64_t(r.Bottom) - r.Top;
  TRect constrained = r;
  switch (LineDirection(LineAngle(dx, dy))) {
    case 3:
    case 4:
      constrained.Bottom = r.Top;
      break;
    case 1:
    case 6:
      constrained.Right = r.Left;
      break;
    default:
      constrained.Bottom = r.Bottom > r.Top ? Saturated(int64_t(r.Top) + std::llabs(dx))
                                            : Saturated(int64_t(r.Top) - std::llabs(dx));
      break;
  }
  return constrained;
}
