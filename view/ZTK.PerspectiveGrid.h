#pragma once
// The lines of the perspective grid in document coordinates: a horizontal and a vertical
// vanishing-point fan, each with depth lines that crowd towards the apex, fan lines at the
// perspective spacing, and its four sides.

#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <functional>
#include <vector>

// A fan: apex side A-B (horizontal fan: the row A.y; vertical fan: A-D on the column A.x),
// base side D-C (horizontal fan: the row D.y, D its left end) or B-C (vertical fan: the
// column B.x, B its upper end).
struct TZTKPerspectiveFan {
  TPoint A, B, C, D;
  friend bool operator==(const TZTKPerspectiveFan&, const TZTKPerspectiveFan&) = default;
};

// A segment in document coordinates; fan lines start between pixels.
using TZTKDocumentSegmentSink = std::function<void(double x1, double y1, double x2, double y2)>;

// The horizontal fan of vanishing point p1 with its base on the row of p2, reaching two
// document widths to either side of a document width wide.
TZTKPerspectiveFan HorizontalFan(TPoint p1, TPoint p2, int32_t width);
// The vertical fan of vanishing point p1 with its base on the column of p2, 1.5 document
// widths long, from p2 away from the row of p1.
TZTKPerspectiveFan VerticalFan(TPoint p1, TPoint p2, int32_t width);

// The depth steps k (1 .. depth) that get a depth line when a fan is depth rows deep: the
// gaps shrink from about depth / 3.5 (at spacing 100) towards 3 near the apex. Computed from
// gap to gap, so the cost follows the number of lines, not the depth.
std::vector<int32_t> PerspectiveDepthSteps(int32_t depth, int32_t spacing);

// The lines of a horizontal or vertical fan: depth lines, fan lines to the right (down) and
// the left (up) of the base centre, then the sides A-B, B-C, C-D and D-A. A spacing below 1
// gives the sides alone.
void HorizontalFanLines(const TZTKPerspectiveFan& fan, int32_t spacing, const TZTKDocumentSegmentSink& sink);
void VerticalFanLines(const TZTKPerspectiveFan& fan, int32_t spacing, const TZTKDocumentSegmentSink& sink);
