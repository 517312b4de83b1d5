/*
 * Checks the coverage that TPaintCoreWatercolorCells builds for an outline, with AGG's rasterizer
 * as the reference. FromCells and FromAgg turn the same 24.8 points into byte masks, and
 * ExpectSameAsAgg demands equal bytes, first for hand-picked shapes and then for random layer
 * polygons that Fixed converts from floats. The last test spells out its expected square instead,
 * and checks that Begin drops edges added earlier with no Sweep after them.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Cells.h"

#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Helper.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Polygon.h"

#include <agg_rasterizer_scanline_aa.h>
#include <agg_scanline_u.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using TPoints = std::vector<std::array<int32_t, 2>>;

// Coverage of the closed outline (24.8 points) on a width x height mask, 0 where not covered.
std::vector<uint8_t> FromCells(const TPoints& points, int32_t width, int32_t height) {
  TPaintCoreWatercolorCells cells;
  cells.Begin(width, height);
  // Each edge runs from the previous point to this one, so i = 0 joins the last point to the first
  // and closes the outline. A single point gives one edge of no length.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& a = points[(i + points.size() - 1) % points.size()];
    const auto& b = points[i];
    cells.Line(a[0], a[1], b[0], b[1]);
  }
  std::vector<uint8_t> out(std::size_t(width) * std::size_t(height), 0);
  cells.Sweep([&](int32_t y, const uint8_t* alphas) {
    for (int32_t x = 0; x < width; ++x) out[std::size_t(y) * std::size_t(width) + std::size_t(x)] = alphas[x];
  });
  return out;
}

// The same through AGG's cell list, sorted and swept, with the non-zero rule.
std::vector<uint8_t> FromAgg(const TPoints& points, int32_t width, int32_t height) {
  std::vector<uint8_t> out(std::size_t(width) * std::size_t(height), 0);
  agg::rasterizer_scanline_aa<> outline;
  outline.filling_rule(agg::fill_non_zero);
  outline.move_to(points.front()[0], points.front()[1]);
  for (std::size_t i = 1; i < points.size(); ++i) outline.line_to(points[i][0], points[i][1]);
  outline.close_polygon();
  // False means that the outline left no cells, as a single point does, so the mask stays all
  // zero.
  if (!outline.rewind_scanlines()) return out;
  agg::scanline_u8 scanline;
  // The scanline sizes its cover array from this x range, so it must be reset before the first
  // sweep.
  scanline.reset(outline.min_x(), outline.max_x());
  while (outline.sweep_scanline(scanline)) {
    const int y = scanline.y();
    // The outline is not clipped, so AGG also returns rows and columns off the mask, and they must
    // be dropped before they index out. A point at y = -700 lies in row -3.
    if (y < 0 || y >= height) continue;
    auto span = scanline.begin();
    for (unsigned n = scanline.num_spans(); n > 0; --n, ++span)
      for (int i = 0; i < span->len; ++i)
        if (span->x + i >= 0 && span->x + i < width)
          out[std::size_t(y) * std::size_t(width) + std::size_t(span->x + i)] = span->covers[i];
  }
  return out;
}

void ExpectSameAsAgg(const TPoints& points, int32_t width, int32_t height, const char* what) {
  const std::vector<uint8_t> cells = FromCells(points, width, height), agg = FromAgg(points, width, height);
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i] != agg[i]) {
      ADD_FAILURE() << what << ": pixel " << i % std::size_t(width) << "," << i / std::size_t(width) << " is "
                    << int(cells[i]) << ", AGG gives " << int(agg[i]);
      // One failure per shape is enough: a wrong edge can spoil many pixels.
      return;
    }
}

// Moves the polygon, then converts it to 24.8 fixed point, cutting toward zero: 2.5 becomes 640
// and -0.3 becomes -76. Both rasterizers get these integers, so the rounding can't cause a
// difference between them.
TPoints Fixed(const TPaintCoreWatercolorPolygon& polygon, float dx, float dy) {
  TPoints points;
  for (const TPaintCoreFloatPoint& p : polygon)
    points.push_back({int32_t(std::trunc(double(p.X + dx) * 256)), int32_t(std::trunc(double(p.Y + dy) * 256))});
  return points;
}

TEST(PaintCoreWatercolorCellsTest, ShapesAtCellEdgesAndAcrossTheMaskMatchAgg) {
  // Points are in 1/256 pixel, so the first square, 512 to 1536, fills pixels 2 to 5 each way. The
  // tallest edge spans 11000000 units, about 42968 pixels, on a mask of 9 rows.
  const struct {
    const char* What;
    TPoints Points;
  } cases[] = {
      {"whole-pixel square", {{512, 512}, {1536, 512}, {1536, 1536}, {512, 1536}}},
      {"reversed square", {{512, 512}, {512, 1536}, {1536, 1536}, {1536, 512}}},
      {"thin sliver", {{300, 100}, {310, 2000}, {305, 100}}},
      {"vertical and horizontal edges off cell edges", {{333, 77}, {333, 1999}, {1777, 1999}, {1777, 77}}},
      {"steep and shallow", {{10, 10}, {2500, 60}, {2400, 2500}, {20, 2490}}},
      {"figure of eight", {{256, 256}, {1280, 1280}, {2304, 256}, {2304, 2304}, {1280, 1280}, {256, 2304}}},
      {"wound twice", {{512, 512}, {1536, 512}, {1536, 1536}, {512, 1536}, {512, 512}, {1536, 512}, {1536, 1536},
                       {512, 1536}}},
      {"left of and above the mask", {{-1000, -700}, {900, -12}, {1300, 1900}, {-13, 1800}}},
      {"past the right and the bottom", {{1800, 1700}, {4000, 1900}, {3000, 4000}, {2100, 3500}}},
      {"edges taller than 16384 pixels", {{300, -5000000}, {700, 6000000}, {1900, 2000}}},
      {"a point", {{700, 700}}},
      {"an edge there and back", {{700, 700}, {1400, 1100}}},
  };
  for (const auto& c : cases) ExpectSameAsAgg(c.Points, 10, 9, c.What);
}

TEST(PaintCoreWatercolorCellsTest, WatercolourLayersMatchAggAndTheGridComesBackClean) {
  // Layers as a dab makes them: many short edges that revisit their cells, at the sizes of
  // small and middling dabs, on one grid used again and again.
  TPaintCoreRandom random;
  random.SetSeed(42);
  for (float size : {3.0f, 10.0f, 37.0f, 120.0f}) {
    const TPaintCoreWatercolorPolygon base = PaintCoreWatercolor::MakeBasePolygon(size, 60, 30, random);
    const TPaintCoreWatercolorPolygons layers = PaintCoreWatercolor::MakeLayerPolygons(base, 4, random);
    const TSize extent = PaintCoreWatercolorPolygon::MaxPolygonSize(layers);
    // Half the dab size plus the largest layer extent, with 2 pixels to spare; a size of 37 adds
    // 18.
    const int32_t width = int32_t(size) / 2 + extent.cx + 2, height = int32_t(size) / 2 + extent.cy + 2;
    for (const TPaintCoreWatercolorPolygon& layer : layers) {
      // The centre moves by up to half a pixel each way, so the layers meet the pixel grid at
      // varying fractions.
      const float dx = float(width) / 2 + random.Value(-0.5f, 0.5f), dy = float(height) / 2 + random.Value(-0.5f, 0.5f);
      ExpectSameAsAgg(Fixed(layer, dx, dy), width, height, "layer");
    }
  }
}

TEST(PaintCoreWatercolorCellsTest, AGridLeftUnsweptStartsTheNextPolygonClean) {
  TPaintCoreWatercolorCells cells;
  cells.Begin(8, 8);
  cells.Line(0, 0, 2048, 2048);
  cells.Line(2048, 2048, 0, 2048);
  // No sweep: the next polygon, on a grid of another width, must not see those cells.
  const TPoints square{{512, 512}, {1536, 512}, {1536, 1536}, {512, 1536}};
  cells.Begin(6, 7);
  for (std::size_t i = 0; i < square.size(); ++i) {
    const auto& a = square[(i + 3) % 4];
    cells.Line(a[0], a[1], square[i][0], square[i][1]);
  }
  std::vector<uint8_t> out(6 * 7, 0);
  cells.Sweep([&](int32_t y, const uint8_t* alphas) {
    for (int32_t x = 0; x < 6; ++x) out[std::size_t(y * 6 + x)] = alphas[x];
  });
  // The right and bottom edges lie at 1536 / 256 = 6, which is the grid's right border but one row
  // short of its bottom. Column 5 must therefore be full and row 6 empty.
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 6; ++x)
      EXPECT_EQ(out[std::size_t(y * 6 + x)], x >= 2 && x < 6 && y >= 2 && y < 6 ? 255 : 0) << x << "," << y;
}

}  // namespace
