#pragma once
// A watercolour dab from polygons: a randomly deformed base outline, a few dozen further
// deformed copies of it, each rasterised on the engine's pool and laid over the dab mask in
// order at a small random opacity. Every random value is drawn on the calling thread before
// the parallel part, so the mask depends on the seed only, never on the thread count.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Polygon.h"

#include <cstdint>

class TPaintCoreRandom;

namespace PaintCoreWatercolor {

// The layers of a dab: working rate + 25.
constexpr int32_t LayerBase = 25;

// 3 to 6 vertices on a circle of size / 2, deformed by flow percent of the radius and thinned
// by the fringe, three times.
TPaintCoreWatercolorPolygon MakeBasePolygon(float size, float flow, float fringe, TPaintCoreRandom& random);
// rate + 25 copies of base, each deformed 2 to 5 times by up to 3 pixels times the square root
// of the edge.
TPaintCoreWatercolorPolygons MakeLayerPolygons(const TPaintCoreWatercolorPolygon& base, int32_t rate,
                                               TPaintCoreRandom& random);
// Clears mask and lays every polygon over it in order, each at the widened value of
// Random(10); polygons drawing 0 are not rasterised.
void RenderPolygonsTo(const TPaintCoreWatercolorPolygons& polygons, TPaintCoreBuffer& mask, TPaintCoreRandom& random);
// The dab mask of base for a brush of size: (size div 2 + W + 2) x (size div 2 + H + 2) for
// the largest layer W x H.
TPaintCoreBuffer MakeWatercolorMask(const TPaintCoreWatercolorPolygon& base, int32_t size, int32_t rate,
                                    TPaintCoreRandom& random);

}  // namespace PaintCoreWatercolor
