#pragma once
// The polygons of the watercolour brush: single-precision outlines centred on the origin,
// made regular and then deformed, thinned and measured.

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <cstdint>
#include <vector>

class TPaintCoreRandom;

using TPaintCoreWatercolorPolygon = std::vector<TPaintCoreFloatPoint>;
using TPaintCoreWatercolorPolygons = std::vector<TPaintCoreWatercolorPolygon>;

namespace PaintCoreWatercolorPolygon {

// n vertices on the circle of radius, the first at angle phase (radians).
TPaintCoreWatercolorPolygon RegularPolygon(int32_t n, float radius, float phase);
// Every vertex followed by the midpoint of its edge to the next, that midpoint moved by a
// random offset in [-amplitude, amplitude) on each axis, times the square root of the edge's
// length when scaled.
TPaintCoreWatercolorPolygon DeformPolygon(const TPaintCoreWatercolorPolygon& polygon, float amplitude, bool scaled,
                                          TPaintCoreRandom& random);
// The first vertex, then every vertex at least minDistance from the last one kept.
TPaintCoreWatercolorPolygon ReducePolygon(const TPaintCoreWatercolorPolygon& polygon, float minDistance);
// The rounded size of the smallest rectangle holding the polygon and the origin.
TSize PolygonSize(const TPaintCoreWatercolorPolygon& polygon);
// The largest width and the largest height over the set.
TSize MaxPolygonSize(const TPaintCoreWatercolorPolygons& polygons);
void OffsetPolygon(TPaintCoreWatercolorPolygon& polygon, float dx, float dy);

}  // namespace PaintCoreWatercolorPolygon
