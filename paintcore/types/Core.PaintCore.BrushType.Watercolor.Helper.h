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
// The same, laying the polygons over the window's pixels of mask only (the rest stays clear),
// for a dab only partly on the layer; the values drawn are the same whatever the window,
// so the dabs after it are too. An empty window rasterises nothing.
void RenderPolygonsTo(const TPaintCoreWatercolorPolygons& polygons, TPaintCoreBuffer& mask, TPaintCoreRandom& random,
                      const TRect& window);
// The size of the dab mask of layers for a brush of size: (size div 2 + W + 2) x
// (size div 2 + H + 2) for the largest layer W x H.
TSize MaskSize(const TPaintCoreWatercolorPolygons& layers, int32_t size);
// A size no dab mask of base for a brush of size can exceed, whatever its layers: for a dab
// that cannot reach the layer, known before its layers are made.
TSize MaskSizeBound(const TPaintCoreWatercolorPolygon& base, int32_t size);
// Advances random as MakeLayerPolygons(base, rate) and RenderPolygonsTo of those layers
// would, making nothing: a dab wholly off the layer draws what it would have drawn, so that
// the dabs after it are the same.
void SkipLayers(const TPaintCoreWatercolorPolygon& base, int32_t rate, TPaintCoreRandom& random);
// The dab mask of base for a brush of size, MaskSize of its layers.
TPaintCoreBuffer MakeWatercolorMask(const TPaintCoreWatercolorPolygon& base, int32_t size, int32_t rate,
                                    TPaintCoreRandom& random);

}  // namespace PaintCoreWatercolor
