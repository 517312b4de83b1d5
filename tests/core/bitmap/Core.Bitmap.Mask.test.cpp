/*
 * Runs mask creation on whole bitmaps, from a point or from given colours, and reads the resulting
 * mask back as a flat row-by-row list. The fixture owns the source bitmap, which the tests fill
 * with a repeated text pattern or with explicit pixels. The cases cover tile borders, limits that
 * are smaller or larger than the source, the mask format chosen for 16-bit sources, transparency
 * and a source without a colour mode.
 */
#include "core/bitmap/Core.Bitmap.Mask.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

namespace {

class BitmapMask : public TEngineTest {
protected:
  // The source is emptied before the base class tears down. As a fixture member it would otherwise
  // keep its pixels until after that, since members are destroyed later.
  void TearDown() override {
    Src.Delete();
    TEngineTest::TearDown();
  }
  // RGB8 source: white where the pattern has '#', black elsewhere, repeated to w x h.
  void Pattern(int w, int h, const std::vector<std::string>& rows) {
    std::vector<TColorRGB8> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const char c = rows[y % rows.size()][x % rows[0].size()];
        p[y * w + x] = c == '#' ? TColorRGB8{255, 255, 255} : TColorRGB8{0, 0, 0};
      }
    FillBitmap(Src, w, h, TZTKColorFormat::RGB8, p);
  }
  // Counts any non-zero value, partial ones included, and reads bytes, so it suits Gray8 masks
  // only.
  static int Count(TZTKBitmap& mask) {
    int n = 0;
    for (uint8_t v : BitmapValues<uint8_t>(mask)) n += v != 0;
    return n;
  }

  TZTKBitmap Src;
};

}  // namespace

TEST_F(BitmapMask, SeedOutsideTheSourceGivesAnEmptyBitmap) {
  Pattern(10, 10, {"#"});
  // x 10 is one past the last column. The caller still gets a bitmap object, only with no size, so
  // it can be queried without a null check.
  const auto mask = TBitmapMask::CreateContiguousFromPoint(Src, {10, 3}, {0, 0, 10, 10}, 0, false, true);
  EXPECT_TRUE(mask->Empty());
  EXPECT_EQ(mask->Width(), 0);
}

TEST_F(BitmapMask, FloodFillStopsAtDiagonalContactsAcrossTiles) {
  // Blocks of 70 x 70 touching only at their corners.
  std::vector<TColorRGB8> p(140 * 140, TColorRGB8{0, 0, 0});
  // White where x and y are both below 70 or both at least 70. Tiles are 64 pixels wide, so each
  // block spans a tile border and the corner contact lies inside a tile.
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 140; ++x)
      if ((x < 70) == (y < 70)) p[y * 140 + x] = {255, 255, 255};
  FillBitmap(Src, 140, 140, TZTKColorFormat::RGB8, p);
  const auto mask = TBitmapMask::CreateContiguousFromPoint(Src, {5, 5}, {0, 0, 140, 140}, 0, false, true);
  ASSERT_EQ(mask->ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_EQ(Count(*mask), 70 * 70);
  const auto v = BitmapValues<uint8_t>(*mask);
  // (69,69) is the last pixel of the seeded block, and (70,70) the first of the block that touches
  // it by the corner.
  EXPECT_EQ(v[69 * 140 + 69], 255);
  EXPECT_EQ(v[70 * 140 + 70], 0);
}

TEST_F(BitmapMask, GlobalFillSelectsInsideTheLimitOnly) {
  Pattern(80, 80, {"#."});
  // The point lies outside the limit and only supplies the colour. Even columns are white, so the
  // limit holds 5 columns of 10 rows, 50 pixels, while the point's own pixel stays 0.
  const auto mask = TBitmapMask::CreateGlobalFromPoint(Src, {0, 0}, {10, 10, 20, 20}, 0, false, true);
  EXPECT_EQ(Count(*mask), 50);
  EXPECT_EQ(BitmapValues<uint8_t>(*mask)[0], 0);
}

TEST_F(BitmapMask, ALimitBeyondTheSourceIsClipped) {
  Pattern(70, 70, {"#"});
  // A limit that starts at -20 and ends at 500 must be cut to the source for both kinds of fill,
  // or pixels that do not exist would be read.
  const auto mask = TBitmapMask::CreateGlobalFromPoint(Src, {3, 3}, {-20, -20, 500, 500}, 0, false, true);
  EXPECT_EQ(Count(*mask), 70 * 70);
  const auto flood = TBitmapMask::CreateContiguousFromPoint(Src, {3, 3}, {-20, -20, 500, 500}, 0, false, true);
  EXPECT_EQ(Count(*flood), 70 * 70);
}

TEST_F(BitmapMask, SixteenBitSourcesGiveSixteenBitMasks) {
  FillBitmap(Src, 3, 1, TZTKColorFormat::RGB16,
             std::vector<TColorRGB16>{{0, 0, 0}, {32768, 32768, 32768}, {100, 200, 300}});
  // The tolerance is on the 0..255 scale even for a 16-bit source. 255 stands for the full 32768,
  // so white matches black with the full mask value.
  const auto mask = TBitmapMask::CreateGlobalFromPoint(Src, {0, 0}, {0, 0, 3, 1}, 255, false, true);
  ASSERT_EQ(mask->ColorFormat(), TZTKColorFormat::Gray16);
  EXPECT_EQ(BitmapValues<uint16_t>(*mask), (std::vector<uint16_t>{32768, 32768, 32768}));
}

TEST_F(BitmapMask, FromColorsWithTransparency) {
  FillBitmap(Src, 3, 1, TZTKColorFormat::RGBA8,
             std::vector<TColorRGBA8>{{1, 2, 3, 0}, {9, 9, 9, 0}, {1, 2, 3, 255}});
  const TColorRGBA8 clear{50, 50, 50, 0};
  // The only reference has alpha 0, so alpha alone is compared: the first two pixels match despite
  // their colours, and the opaque third does not.
  const auto mask = TBitmapMask::CreateGlobalFromColors(Src, {&clear}, {0, 0}, {0, 0, 3, 1}, 0, false, true);
  EXPECT_EQ(BitmapValues<uint8_t>(*mask), (std::vector<uint8_t>{255, 255, 0}));
  EXPECT_TRUE(TBitmapMask::UseTransparency(TZTKColorFormat::RGBA8, {&clear}, true));
  const TColorRGBA8 faint{50, 50, 50, 5};
  // One reference with alpha 5 among clear ones is enough to go back to comparing colours.
  EXPECT_FALSE(TBitmapMask::UseTransparency(TZTKColorFormat::RGBA8, {&clear, &faint}, true));
  EXPECT_FALSE(TBitmapMask::UseTransparency(TZTKColorFormat::RGB8, {&clear}, true));
}

TEST_F(BitmapMask, SourcesWithoutColourModeAreRefused) {
  TZTKBitmap none;
  const TColorRGB8 c{0, 0, 0};
  try {
    TBitmapMask::CreateGlobalFromColors(none, {&c}, {0, 0}, {0, 0, 1, 1}, 0, false, false);
    FAIL();
  } catch (const EBitmapNotImplemented& e) {
    EXPECT_EQ(e.Message(), "Color mode None");
  }
}
