#include "document/fonts/Core.FontEngine.Native.Font.Helper.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DefaultTolerance = 0.25;
// Far deeper than any accepted piece of a 16-bit font needs; guards against NaN inputs.
constexpr int MaxSubdivision = 32;


void Subdivide(const TPointD& p1, const TPointD& c, const TPointD& p3, TPathD& path, double tolerance, int depth) {
  if (depth >= MaxSubdivision ||
      std::fabs(p1.X + p3.X - 2 * c.X) + std::fabs(p1.Y + p3.Y - 2 * c.Y) < tolerance) {
    path.push_back(p3);
    return;
  }
  const TPointD c1{(p1.X + c.X) / 2, (p1.Y + c.Y) / 2};
  const TPointD c2{(c.X + p3.X) / 2, (c.Y + p3.Y) / 2};
  const TPointD m{(c1.X + c2.X) / 2, (c1.Y + c2.Y) / 2};
  Subdivide(p1, c1, m, path, tolerance, depth + 1);
  Subdivide(m, c2, p3, path, tolerance, depth + 1);
}

} // namespace

void InsertImpliedPoints(TPathsEx& paths) {
  for (TPathEx& path : paths) {
    std::size_t pairs = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
      pairs += !IsOnCurve(path[i - 1]) && !IsOnCurve(path[i]);
    if (pairs == 0)
      continue;
    // Spread in place from the back, so that a contour with room to spare is not copied.
    std::size_t from = path.size();
    std::size_t to = from + pairs;
    path.resize(to);
    while (from > 1) {
      const TPointEx point = path[--from];
      path[--to] = point;
      const TPointEx& before = path[from - 1];
      if (!IsOnCurve(before) && !IsOnCurve(point))
        path[--to] = {{(before.Pt.X + point.Pt.X) / 2, (before.Pt.Y + point.Pt.Y) / 2}, 1};
    }
  }
}

void FlattenQBezier(const TPointD& p1, const TPointD& c, const TPointD& p3, TPathD& path, double tolerance) {
  if (tolerance <= 0)
    tolerance = DefaultTolerance;
  if (c == p1 || c == p3) {
    path.push_back(p3);
    return;
  }
  Subdivide(p1, c, p3, path, tolerance, 0);
}

TPathsD FlattenContours(const TPathsEx& paths, double tolerance) {
  TPathsD result;
  result.reserve(paths.size());
  std::size_t total = 0;
  for (const TPathEx& contour : paths) {
    TPathD path;
    // Room for a few points per curve up front; most glyph contours then never grow.
    path.reserve(std::max<std::size_t>(64, contour.size() * 4));
    const std::size_t n = contour.size();
    if (n > 0)
      path.push_back(contour[0].Pt);
    for (std::size_t i = 1; i < n; ++i) {
      if (IsOnCurve(contour[i]))
        path.push_back(contour[i].Pt);
      else
        FlattenQBezier(contour[i - 1].Pt, contour[i].Pt, contour[i + 1 < n ? i + 1 : 0].Pt, path, tolerance);
      // Huge coordinates in hostile files would otherwise flatten into gigabytes.
      if (total + path.size() > MaxFlattenedPoints)
        return {};
    }
    total += path.size();
    result.push_back(std::move(path));
  }
  return result;
}
