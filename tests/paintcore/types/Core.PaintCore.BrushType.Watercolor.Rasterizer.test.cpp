/*
 * Rasterizes small polygons into 16-bit grey masks, where 0x8000 is full coverage, and checks the
 * pixels that come out. Most tests go through Rasterize, which fills a cleared 10 x 10 mask, and
 * read it back with RasterAt or, for whole-pixel boxes, with ExpectBox. ClipPolygon and
 * RasterizePolygonMask are also called directly, for the clipped vertices and the centring.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Rasterizer.h"

#include "engine/composite/ZTK.ColorConversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace PaintCoreWatercolorRasterizer;

// Reads two bytes at the pixel's address, so the mask must be Gray16 and x, y must lie inside it.
uint16_t RasterAt(const TPaintCoreBuffer& mask, int32_t x, int32_t y) {
  return *reinterpret_cast<const uint16_t*>(mask.Pixel(x, y));
}

TPaintCoreBuffer Rasterize(const TPaintCoreWatercolorPolygon& polygon) {
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(10, 10, TZTKColorFormat::Gray16);
  // Cleared first, so that a 0 read later means the polygon did not cover that pixel.
  mask.Fill(0);
  RasterizePolygon(mask, polygon, {0, 0, 9, 9});
  return mask;
}

// Full inside [x0, x1) x [y0, y1), nothing elsewhere.
void ExpectBox(const TPaintCoreBuffer& mask, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  for (int32_t y = 0; y < mask.Height(); ++y)
    for (int32_t x = 0; x < mask.Width(); ++x) {
      const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
      EXPECT_EQ(RasterAt(mask, x, y), inside ? 0x8000 : 0) << x << "," << y;
    }
}

TEST(PaintCoreWatercolorRasterizerTest, AWholePixelSquareHasNoPartialPixels) {
  ExpectBox(Rasterize({{2, 2}, {6, 2}, {6, 6}, {2, 6}}), 2, 2, 6, 6);
  // The winding direction does not matter.
  ExpectBox(Rasterize({{2, 2}, {2, 6}, {6, 6}, {6, 2}}), 2, 2, 6, 6);
}

TEST(PaintCoreWatercolorRasterizerTest, FractionalEdgesGiveTheirCoverage) {
  const TPaintCoreBuffer mask = Rasterize({{2, 2}, {6.5f, 2}, {6.5f, 6}, {2, 6}});
  // Half a pixel: area 128 of 256, through the 8-to-16-bit table.
  EXPECT_EQ(RasterAt(mask, 6, 3), Channel8To16[128]);
  EXPECT_EQ(RasterAt(mask, 5, 3), 0x8000);
  EXPECT_EQ(RasterAt(mask, 7, 3), 0);
  // A quarter-pixel shift leaves corner pixel (2, 2) covered by 0.75 x 0.75, about 0.56. On row 4
  // the left column is covered by 0.75 and the right one by 0.25, hence the order checked below.
  const TPaintCoreBuffer shifted = Rasterize({{2.25f, 2.25f}, {6.25f, 2.25f}, {6.25f, 6.25f}, {2.25f, 6.25f}});
  EXPECT_GT(RasterAt(shifted, 2, 2), 0);
  EXPECT_LT(RasterAt(shifted, 2, 2), 0x8000);
  EXPECT_GT(RasterAt(shifted, 6, 4), 0);
  EXPECT_LT(RasterAt(shifted, 6, 4), RasterAt(shifted, 2, 4));
  EXPECT_EQ(RasterAt(shifted, 4, 4), 0x8000);
}

TEST(PaintCoreWatercolorRasterizerTest, OverlapsFillByTheNonZeroRule) {
  // A figure of eight: both loops full.
  const TPaintCoreBuffer eight = Rasterize({{1, 1}, {5, 5}, {9, 1}, {9, 9}, {5, 5}, {1, 9}});
  EXPECT_EQ(RasterAt(eight, 2, 5), 0x8000);
  EXPECT_EQ(RasterAt(eight, 7, 5), 0x8000);
  // Wound twice round the same square: even-odd would leave it empty.
  ExpectBox(Rasterize({{2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}, {6, 2}, {6, 6}, {2, 6}}), 2, 2, 6, 6);
}

TEST(PaintCoreWatercolorRasterizerTest, PolygonsPastTheMaskAreCutNotWrapped) {
  ExpectBox(Rasterize({{-5, 2}, {4, 2}, {4, 6}, {-5, 6}}), 0, 2, 4, 6);
  const TPaintCoreBuffer right = Rasterize({{7, 2}, {14, 2}, {14, 6}, {7, 6}});
  EXPECT_EQ(RasterAt(right, 7, 3), 0x8000);
  // 0.05 of a pixel is 12.8 of 256, cut to 12.
  EXPECT_EQ(RasterAt(right, 9, 3), Channel8To16[12]);  // clipped at x = 9.05
  // In tightly packed rows of 10, a span running on past x = 9 would come out at the start of the
  // next row: x = 11 on row 3 is x = 1 on row 4.
  EXPECT_EQ(RasterAt(right, 0, 3), 0);
  EXPECT_EQ(RasterAt(right, 1, 4), 0);
  const TPaintCoreBuffer below = Rasterize({{2, 8}, {6, 8}, {6, 30}, {2, 30}});
  EXPECT_EQ(RasterAt(below, 3, 8), 0x8000);
  EXPECT_EQ(RasterAt(below, 3, 0), 0);
}

TEST(PaintCoreWatercolorRasterizerTest, ClippingKeepsInnerPolygonsAndDropsOuterOnes) {
  const TClipRect rect{0, 0, 9, 9};
  const TPaintCoreWatercolorPolygon inside{{1, 1}, {8, 1}, {8, 8}};
  // A polygon wholly inside must keep its exact vertices and their order, as the comparison is of
  // whole lists.
  EXPECT_EQ(ClipPolygon(inside, rect), inside);
  EXPECT_TRUE(ClipPolygon({{10, 1}, {12, 1}, {12, 8}}, rect).empty());
  const TPaintCoreWatercolorPolygon cut = ClipPolygon({{-2, 2}, {4, 2}, {4, 6}, {-2, 6}}, rect);
  EXPECT_EQ(cut, (TPaintCoreWatercolorPolygon{{0, 2}, {4, 2}, {4, 6}, {0, 6}}));
}

TEST(PaintCoreWatercolorRasterizerTest, AMaskCentresThePolygon) {
  TPaintCoreBuffer mask;
  // The origin goes to the middle of the mask, (5, 4), so -2 to 2 becomes 3 to 7 across and 2 to 6
  // down.
  RasterizePolygonMask({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 10, 8, mask);
  EXPECT_EQ(mask.Width(), 10);
  EXPECT_EQ(mask.Height(), 8);
  ExpectBox(mask, 3, 2, 7, 6);
}

}  // namespace
