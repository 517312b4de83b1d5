#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Rasterizer.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Cells.h"

#include <agg_rasterizer_scanline_aa.h>
#include <agg_scanline_u.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace PaintCoreWatercolorRasterizer {

namespace {

enum TOutcode : uint8_t { InLeft = 1, InRight = 2, InTop = 4, InBottom = 8, InAll = 15 };

uint8_t Outcode(const TPaintCoreFloatPoint& p, const TClipRect& r) {
  return uint8_t((p.X >= r.Left ? InLeft : 0) | (p.X <= r.Right ? InRight : 0) | (p.Y >= r.Top ? InTop : 0) |
                 (p.Y <= r.Bottom ? InBottom : 0));
}

// One side of the rectangle: the vertical line x = at (vertical) or the horizontal y = at;
// keep tells the inner side.
template <class Keep>
TPaintCoreWatercolorPolygon ClipSide(const TPaintCoreWatercolorPolygon& polygon, bool vertical, float at, Keep keep) {
  TPaintCoreWatercolorPolygon result;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPaintCoreFloatPoint& a = polygon[(i + n - 1) % n];
    const TPaintCoreFloatPoint& b = polygon[i];
    const bool ina = keep(a), inb = keep(b);
    if (ina != inb) {
      // The edge crosses the side: the crossing point, interpolated along the edge.
      if (vertical) {
        const float t = (at - a.X) / (b.X - a.X);
        result.push_back({at, a.Y + (b.Y - a.Y) * t});
      } else {
        const float t = (at - a.Y) / (b.Y - a.Y);
        result.push_back({a.X + (b.X - a.X) * t, at});
      }
    }
    if (inb) result.push_back(b);
  }
  return result;
}

// AGG splits an edge this many pixels wide or wider in two, and renders it whole as well; on
// a mask the grid serves, every edge of the clipped polygon is narrower, so both agree.
constexpr int64_t AggSplitWidth = 16384;
static_assert(TPaintCoreWatercolorCells::MaxCells <= AggSplitWidth);

TPaintCoreWatercolorCells& ThreadCells() {
  thread_local TPaintCoreWatercolorCells cells;
  return cells;
}

// The largest masks and outlines whose rasteriser a thread keeps, with its cells.
constexpr int64_t KeptRasterizerPixels = int64_t(1) << 20;
constexpr std::size_t KeptRasterizerEdges = std::size_t(1) << 16;

struct TThreadRasterizer {
  agg::rasterizer_scanline_aa<> Outline;
  agg::scanline_u8 Scanline;
};

TThreadRasterizer& ThreadRasterizer() {
  thread_local TThreadRasterizer rasterizer;
  return rasterizer;
}

}  // namespace

TPaintCoreWatercolorPolygon ClipPolygon(const TPaintCoreWatercolorPolygon& polygon, const TClipRect& rect) {
  uint8_t all = InAll, any = 0;
  for (const TPaintCoreFloatPoint& p : polygon) {
    const uint8_t code = Outcode(p, rect);
    all &= code;
    any |= code;
  }
  if (all == InAll) return polygon;
  // A side that no vertex lies within: nothing is left.
  if (any != InAll) return {};
  TPaintCoreWatercolorPolygon result = polygon;
  if ((all & InLeft) == 0)
    result = ClipSide(result, true, rect.Left, [&](const TPaintCoreFloatPoint& p) { return p.X >= rect.Left; });
  if ((all & InRight) == 0)
    result = ClipSide(result, true, rect.Right, [&](const TPaintCoreFloatPoint& p) { return p.X <= rect.Right; });
  if ((all & InTop) == 0)
    result = ClipSide(result, false, rect.Top, [&](const TPaintCoreFloatPoint& p) { return p.Y >= rect.Top; });
  if ((all & InBottom) == 0)
    result = ClipSide(result, false, rect.Bottom, [&](const TPaintCoreFloatPoint& p) { return p.Y <= rect.Bottom; });
  return result;
}

void RasterizePolygon(TPaintCoreBuffer& mask, const TPaintCoreWatercolorPolygon& polygon, const TClipRect& rect,
                      TPoint origin) {
  if (mask.IsEmpty() || mask.Format() != TZTKColorFormat::Gray16) return;
  constexpr float Margin = 0.05f;
  const TPaintCoreWatercolorPolygon clipped =
      ClipPolygon(polygon, {rect.Left - Margin, rect.Top - Margin, rect.Right + Margin, rect.Bottom + Margin});
  if (clipped.empty()) return;
  const auto fixed = [](float v) { return static_cast<int>(std::trunc(double(v) * 256.0)); };
  const int32_t width = mask.Width(), height = mask.Height();
  // Whole pixels apart: the cells and their sums are those of the plane, moved.
  const int32_t shiftX = origin.X * 256, shiftY = origin.Y * 256;
  // In the mask's pixels.
  const auto write = [&](int y, const uint8_t* covers, int x, int len) {
    if (y < 0 || y >= height) return;
    auto* row = reinterpret_cast<uint16_t*>(mask.Pixel(0, y));
    if (x < 0) {
      covers += -x;
      len += x;
      x = 0;
    }
    len = std::min(len, width - x);
    for (int i = 0; i < len; ++i)
      if (covers[i] != 0) row[x + i] = Channel8To16[covers[i]];
  };
  // Small masks sum their cells in a grid; AGG's cell list serves larger ones, whose sums are
  // the same.
  if ((int64_t(width) + 1) * height <= TPaintCoreWatercolorCells::MaxCells) {
    TPaintCoreWatercolorCells& cells = ThreadCells();
    cells.Begin(width, height);
    // An edge above, below or right of the mask adds to no cell; one left of it adds only its
    // height in each row to the row's first cell, which a vertical edge there adds alike.
    const int32_t bottom = height * 256, right = width * 256;
    TPaintCoreFloatPoint from = clipped.back();
    for (const TPaintCoreFloatPoint& to : clipped) {
      int32_t x1 = fixed(from.X) - shiftX, y1 = fixed(from.Y) - shiftY;
      int32_t x2 = fixed(to.X) - shiftX, y2 = fixed(to.Y) - shiftY;
      from = to;
      if ((y1 < 0 && y2 < 0) || (y1 >= bottom && y2 >= bottom) || (x1 >= right && x2 >= right)) continue;
      if (x1 < 0 && x2 < 0) x1 = x2 = -256;
      cells.Line(x1, y1, x2, y2);
    }
    cells.Sweep([&](int32_t y, const uint8_t* alphas) { write(y, alphas, 0, width); });
    return;
  }
  // AGG's defaults are the rules wanted: 24.8 coordinates, linear coverage, 1024 cell blocks.
  // Each thread keeps its rasteriser, whose cell blocks every layer of a dab would otherwise
  // allocate and fault in again; an outline too large to keep the cells of has one of its own.
  std::optional<TThreadRasterizer> own;
  const bool keep = int64_t(width) * height <= KeptRasterizerPixels && clipped.size() <= KeptRasterizerEdges;
  TThreadRasterizer& kept = keep ? ThreadRasterizer() : own.emplace();
  agg::rasterizer_scanline_aa<>& outline = kept.Outline;
  outline.reset();
  outline.filling_rule(agg::fill_non_zero);
  outline.move_to(fixed(clipped.front().X), fixed(clipped.front().Y));
  for (std::size_t i = 1; i < clipped.size(); ++i) outline.line_to(fixed(clipped[i].X), fixed(clipped[i].Y));
  outline.close_polygon();
  if (!outline.rewind_scanlines()) return;
  agg::scanline_u8& scanline = kept.Scanline;
  scanline.reset(outline.min_x(), outline.max_x());
  while (outline.sweep_scanline(scanline)) {
    auto span = scanline.begin();
    for (unsigned n = scanline.num_spans(); n > 0; --n, ++span) write(scanline.y() - origin.Y, span->covers, span->x - origin.X, span->len);
  }
}

void RasterizePolygonMask(const TPaintCoreWatercolorPolygon& polygon, int32_t width, int32_t height,
                          TPaintCoreBuffer& mask) {
  RasterizePolygonMask(polygon, width, height, {0, 0, width, height}, mask);
}

void RasterizePolygonMask(const TPaintCoreWatercolorPolygon& polygon, int32_t width, int32_t height,
                          const TRect& window, TPaintCoreBuffer& mask) {
  mask.Reshape(window.Width(), window.Height(), TZTKColorFormat::Gray16);
  mask.Fill(0);
  if (mask.IsEmpty()) return;
  TPaintCoreWatercolorPolygon moved = polygon;
  PaintCoreWatercolorPolygon::OffsetPolygon(moved, float(width) / 2, float(height) / 2);
  RasterizePolygon(mask, moved, {0, 0, float(width - 1), float(height - 1)}, {window.Left, window.Top});
}

}  // namespace PaintCoreWatercolorRasterizer
