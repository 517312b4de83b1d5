#pragma once
// Turns one watercolour polygon into anti-aliased coverage: the cell and scanline method with
// the non-zero rule, coverage |area >> 9| up to 255 widened to 0..32768. Small masks sum their
// cells in a grid; larger ones take AGG's cell list, at most 1024 blocks of cells, so a
// pathological outline cannot take unbounded memory.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Polygon.h"

#include <cstdint>

namespace PaintCoreWatercolorRasterizer {

// An axis-parallel clip rectangle, edges included.
struct TClipRect {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The polygon cut to the rectangle side by side (left, right, top, bottom), keeping the
// vertex order; unchanged when it lies inside, empty when it lies wholly beyond one side.
TPaintCoreWatercolorPolygon ClipPolygon(const TPaintCoreWatercolorPolygon& polygon, const TClipRect& rect);
// Writes the polygon's coverage, clipped to rect, into the Gray16 mask, whose pixel (x, y)
// stands for pixel origin + (x, y) of the polygon's plane (rect is in the plane's pixels too).
// The mask's pixels get the values they would get in a mask of the whole plane.
void RasterizePolygon(TPaintCoreBuffer& mask, const TPaintCoreWatercolorPolygon& polygon, const TClipRect& rect,
                      TPoint origin = {});
// Makes mask a width x height Gray16 mask, in its own memory when that is large enough,
// holding the coverage of the polygon centred in it.
void RasterizePolygonMask(const TPaintCoreWatercolorPolygon& polygon, int32_t width, int32_t height,
                          TPaintCoreBuffer& mask);
// The same for the window's pixels of that width x height mask only: mask becomes the
// window's size and holds the values those pixels have in the whole mask. The cost follows
// the window's area and the outline's length, not the whole mask's area.
void RasterizePolygonMask(const TPaintCoreWatercolorPolygon& polygon, int32_t width, int32_t height,
                          const TRect& window, TPaintCoreBuffer& mask);

}  // namespace PaintCoreWatercolorRasterizer
