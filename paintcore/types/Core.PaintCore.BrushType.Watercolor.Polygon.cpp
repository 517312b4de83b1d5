/*
 * Generates, deforms, thins, measures and moves outlines held as plain point vectors. No state is
 * kept between calls: the only thing changed besides the results is the caller's random generator,
 * and OffsetPolygon alone edits its polygon in place.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Polygon.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PaintCoreWatercolorPolygon {

TPaintCoreWatercolorPolygon RegularPolygon(int32_t n, float radius, float phase) {
  TPaintCoreWatercolorPolygon polygon;
  // A negative n would turn into a huge size_t; clamped, it yields an empty polygon like 0.
  polygon.reserve(std::size_t(std::max(n, 0)));
  for (int32_t i = 0; i < n; ++i) {
    const float theta = float(i) / float(n) * 2.0f * std::numbers::pi_v<float> + phase;
    polygon.push_back({std::cos(theta) * radius, std::sin(theta) * radius});
  }
  return polygon;
}

TPaintCoreWatercolorPolygon DeformPolygon(const TPaintCoreWatercolorPolygon& polygon, float amplitude, bool scaled,
                                          TPaintCoreRandom& random) {
  TPaintCoreWatercolorPolygon result;
  result.reserve(polygon.size() * 2);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TPaintCoreFloatPoint& a = polygon[i];
    const TPaintCoreFloatPoint& b = polygon[(i + 1) % polygon.size()];
    // Two values are drawn for each edge whatever scaled is, so the count depends on the vertices
    // alone: 5 vertices draw 10 values and return 10 vertices.
    const float u = random.Value(-amplitude, amplitude);
    const float v = random.Value(-amplitude, amplitude);
    // An edge 16 long has s = 4, so an amplitude of 3 moves its midpoint by up to 12 on each axis.
    const float s = scaled ? std::sqrt(std::hypot(b.X - a.X, b.Y - a.Y)) : 1.0f;
    result.push_back(a);
    result.push_back({(a.X + b.X) / 2 + u * s, (a.Y + b.Y) / 2 + v * s});
  }
  return result;
}

TPaintCoreWatercolorPolygon ReducePolygon(const TPaintCoreWatercolorPolygon& polygon, float minDistance) {
  TPaintCoreWatercolorPolygon result;
  for (const TPaintCoreFloatPoint& p : polygon) {
    // The distance runs from the last kept vertex, not the previous input: x = 0, 2, 4 with
    // minDistance 3 keeps 0 and 4.
    if (!result.empty() && std::hypot(p.X - result.back().X, p.Y - result.back().Y) < minDistance) continue;
    result.push_back(p);
  }
  return result;
}

TSize PolygonSize(const TPaintCoreWatercolorPolygon& polygon) {
  // Starting from 0 is what brings the origin into the box: vertices from x = 3 to x = 10 measure
  // 10 wide, not 7.
  float left = 0, top = 0, right = 0, bottom = 0;
  for (const TPaintCoreFloatPoint& p : polygon) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  return {RoundToInt32(std::fabs(double(right) - left)), RoundToInt32(std::fabs(double(bottom) - top))};
}

TSize MaxPolygonSize(const TPaintCoreWatercolorPolygons& polygons) {
  TSize size;
  for (const TPaintCoreWatercolorPolygon& polygon : polygons) {
    const TSize s = PolygonSize(polygon);
    // The two maxima may come from different polygons: 10 x 4 and 6 x 8 give 10 x 8.
    size.cx = std::max(size.cx, s.cx);
    size.cy = std::max(size.cy, s.cy);
  }
  return size;
}

void OffsetPolygon(TPaintCoreWatercolorPolygon& polygon, float dx, float dy) {
  for (TPaintCoreFloatPoint& p : polygon) {
    p.X += dx;
    p.Y += dy;
  }
}

}  // namespace PaintCoreWatercolorPolygon
