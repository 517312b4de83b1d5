/*
 * Helpers that build new outlines from given ones and leave their input unchanged. Scaling and
 * offsetting keep every point, while stripping thins points that lie too close together.
 */
#include "document/fonts/Core.FontEngine.Font.h"

TFontEngineFont::~TFontEngineFont() = default;

TPathsD ScalePaths(const TPathsD& paths, double sx, double sy) {
  if (sx == 0 || sy == 0)
    return {};
  TPathsD result = paths;
  if (sx == 1 && sy == 1)
    return result;
  for (TPathD& path : result)
    for (TPointD& pt : path) {
      pt.X *= sx;
      pt.Y *= sy;
    }
  return result;
}

TPathD StripNearDuplicates(const TPathD& path, double minDist, bool isClosedPath) {
  if (path.empty())
    return {};
  const double minDistSqr = minDist * minDist;
  const auto distSqr = [](const TPointD& a, const TPointD& b) {
    const double dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
  };
  TPathD result;
  result.reserve(path.size());
  result.push_back(path.front());
  // Distance is measured from the last point kept, so small steps add up: with minDist 0.25 and X
  // at 0, 0.2 and 0.4, the point at 0.2 goes and 0.4 stays.
  for (std::size_t i = 1; i < path.size(); ++i)
    if (distSqr(path[i], result.back()) >= minDistSqr)
      result.push_back(path[i]);
  // The closing edge runs from last to first; the size test keeps a lone point from being compared
  // with itself and dropped.
  if (isClosedPath && result.size() > 1 && distSqr(result.back(), result.front()) < minDistSqr)
    result.pop_back();
  return result;
}

TPathsD StripNearDuplicates(const TPathsD& paths, double minDist, bool isClosedPath) {
  TPathsD result;
  result.reserve(paths.size());
  for (const TPathD& path : paths)
    result.push_back(StripNearDuplicates(path, minDist, isClosedPath));
  return result;
}

TPathsD OffsetPaths(const TPathsD& paths, double dx, double dy) {
  TPathsD result = paths;
  for (TPathD& path : result)
    for (TPointD& pt : path) {
      pt.X += dx;
      pt.Y += dy;
    }
  return result;
}
