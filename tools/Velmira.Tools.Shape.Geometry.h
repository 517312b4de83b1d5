#pragma once
// Where the shape tool's polygons and custom shapes go in a shape rectangle. The rectangle is
// unnormalized (right may be less than left), so a drag to the left or upwards mirrors the
// shape. Placed points are computed in 64 bits and saturated to 32.

#include "document/vector/Core.Vector.Figure.h"
#include "engine/base/ZTK.Types.h"

#include <array>
#include <cstdint>
#include <vector>

// count corners on the unit circle, the first at the top (y grows downwards), stepping
// 360 div count degrees clockwise, so that 7 corners step 51 degrees and close on 57; none for 0.
std::vector<TFloatPoint> PolygonUnitPoints(int32_t count);
// (u, v) of the unit square -1 .. 1 placed into r: left + hw + round(u x hw), top + hh + round(v x
// hh), with hw = (right - left) div 2 and hh = (bottom - top) div 2, rounded toward zero.
TPoint PlaceUnitPoint(const TFloatPoint& p, const TRect& r);
// The unit points placed into r; a point that is not a number lands on the centre.
std::vector<TPoint> PlaceUnitPoints(const std::vector<TFloatPoint>& points, const TRect& r);
// The five points of a figure path element placed into r.
std::array<TPoint, 5> MapPathPoints(const TVectorFigurePath& path, const TRect& r);
