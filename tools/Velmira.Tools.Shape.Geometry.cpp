/*
 * Turns a corner count or a figure's path points, given on a square of -1 to 1, into pixels of a
 * rectangle. Each placed point goes through PlaceUnitCoordinate once per axis and is saturated
 * only at the end; no state is kept between calls.
 */
#include "tools/Velmira.Tools.Shape.Geometry.h"

#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <cmath>
#include <numbers>

namespace {

int64_t PlaceUnitCoordinate(float u, int32_t low, int32_t high) {
  // Halving truncates, so an odd extent stops one short of its far edge: 10 to 21 gives half 5,
  // and u = 1 lands on 10 + 5 + 5 = 20. With high below low, half is negative, which mirrors the
  // point.
  const int64_t half = (int64_t(high) - low) / 2;
  const double scaled = std::isfinite(u) ? double(u) * double(half) : 0.0;
  return int64_t(low) + half + RoundToInt64(scaled);
}

}  // namespace

std::vector<TFloatPoint> PolygonUnitPoints(int32_t count) {
  std::vector<TFloatPoint> points;
  if (count <= 0)
    return points;
  points.reserve(size_t(count));
  const int32_t step = 360 / count;
  int32_t angle = -90;
  for (int32_t i = 0; i < count; ++i) {
    const double a = angle * std::numbers::pi / 180;
    points.push_back({float(std::cos(a)), float(std::sin(a))});
    angle += step;
    if (angle > 360)
      angle -= 360;
  }
  return points;
}

TPoint PlaceUnitPoint(const TFloatPoint& p, const TRect& r) {
  return {Saturated(PlaceUnitCoordinate(p.X, r.Left, r.Right)), Saturated(PlaceUnitCoordinate(p.Y, r.Top, r.Bottom))};
}

std::vector<TPoint> PlaceUnitPoints(const std::vector<TFloatPoint>& points, const TRect& r) {
  std::vector<TPoint> placed;
  placed.reserve(points.size());
  for (const TFloatPoint& p : points)
    placed.push_back(PlaceUnitPoint(p, r));
  return placed;
}

std::array<TPoint, 5> MapPathPoints(const TVectorFigurePath& path, const TRect& r) {
  return {PlaceUnitPoint(path.P1, r), PlaceUnitPoint(path.P2, r), PlaceUnitPoint(path.P3, r),
          PlaceUnitPoint(path.P4, r), PlaceUnitPoint(path.P5, r)};
}
