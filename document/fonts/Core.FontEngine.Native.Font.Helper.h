#pragma once
// Outline helpers of the TrueType reader: the decoded points with their flags, the implied
// on-curve points between two off-curve ones, and flattening quadratic contours to polygons.

#include "document/fonts/Core.FontEngine.Font.h"

#include <cstdint>
#include <vector>

struct TPointEx {
  TPointD Pt;
  uint8_t Flag = 0;  // the point's flag byte from the glyph; bit 0 set means on the curve
};
using TPathEx = std::vector<TPointEx>;
using TPathsEx = std::vector<TPathEx>;

inline bool IsOnCurve(const TPointEx& p) { return (p.Flag & 1) != 0; }

// Inserts the on-curve midpoint between two consecutive off-curve points of each contour;
// the last and the first point get none (the contour starts at its first point whatever it is).
void InsertImpliedPoints(TPathsEx& paths);

// Appends the flattened quadratic Bézier (p1, c, p3) to `path`, without p1. A tolerance of
// 0 or less means 0.25 font units.
void FlattenQBezier(const TPointD& p1, const TPointD& c, const TPointD& p3, TPathD& path, double tolerance = 0);

// Most points a flattened glyph may have; far above any real glyph at any tolerance.
inline constexpr std::size_t MaxFlattenedPoints = 1 << 18;

// One polygon per contour: the first point, then each on-curve point, and each off-curve
// point as the control point of a curve from its neighbours (the last one's end is the first).
// An outline that would flatten to more than MaxFlattenedPoints gives no polygons.
TPathsD FlattenContours(const TPathsEx& paths, double tolerance = 0);
