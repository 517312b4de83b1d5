#include "document/fonts/Core.FontEngine.Native.Font.Helper.h"

#include <cmath>

namespace {

constexpr double DefaultTolerance = 0.25;
// Far deeper than any accepted piece of a 16-bit font needs; guards against NaN inputs.
constexpr int MaxSubdivision = 32;

// Points are collected into arrays that grow 64 at a time, as glyph contours are short.
void Append(TPathD& path, const TPointD& pt) {
  if (path.size() == path.capacity())
    path.reserve(path.capacity() + 64);
  path.push_back(pt);
}

void Subdivide(const TPointD& p1, const TPointD& c, const TPointD& p3, TPathD& path, double tolerance, int depth) {
  if (depth >= MaxSubdivision ||
      std::fabs(p1.X + p3.X - 2 * c.X) + std::fabs(p1.Y + p3.Y - 2 * c.Y) < tolerance) {
    Append(path, p3);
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
    if (path.size() < 2)
      continue;
    TPathEx result;
    result.reserve(path.size() * 2);
    result.push_back(path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (!IsOnCurve(path[i - 1]) && !IsOnCurve(path[i])) {
        const TPointD& a = path[i - 1].Pt;
        const TPointD& b = path[i].Pt;
        result.push_back({{(a.X + b.X) / 2, (a.Y + b.Y) / 2}, 1});
      }
      result.push_back(path[i]);
    }
    path = std::move(result);
  }
}

void FlattenQBezier(const TPointD& p1, const TPointD& c, const TPointD& p3, TPathD& path, double tolerance) {
  if (tolerance <= 0)
    tolerance = DefaultTolerance;
  if (c == p1 || c == p3) {
    Append(path, p3);
    return;
  }
  Subdivide(p1, c, p3, path, tolerance, 0);
}

TPathsD FlattenContours(const TPathsEx& paths, double tolerance) {
  TPathsD result;
  result.reserve(paths.size());
  for (const TPathEx& contour : paths) {
    TPathD path;
    path.reserve(64);
    const std::size_t n = contour.size();
    if (n > 0)
      Append(path, contour[0].Pt);
    for (std::size_t i = 1; i < n; ++i) {
      if (IsOnCurve(contour[i]))
        Append(path, contour[i].Pt);
      else
        FlattenQBezier(contour[i - 1].Pt, contour[i].Pt, contour[i + 1 < n ? i + 1 : 0].Pt, path, tolerance);
    }
    result.push_back(std::move(path));
  }
  return result;
}
