/*
 * Tests the blur, grow and shrink filters that change a mask bitmap in place. Each filter returns
 * whether it did anything, so the refusal tests check both that result and the unchanged pixels or
 * the error raised. The other tests place squares across the borders of the 64-pixel tiles, or use
 * constant masks, where a wrong join or edge would show. Expected values follow from the shape of
 * the disc or from the average of the mask.
 */
#include "core/bitmap/Core.Bitmap.Blur.h"
#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Grow.h"
#include "core/bitmap/Core.Bitmap.Shrink.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class MaskFilters : public TEngineTest {};

// A Gray8 mask of w x h with one full square of side s at (x, y).
void Square(TZTKBitmap& mask, int w, int h, int x, int y, int s) {
  std::vector<uint8_t> p(static_cast<size_t>(w) * h, 0);
  for (int j = y; j < y + s; ++j)
    for (int i = x; i < x + s; ++i) p[j * w + i] = 255;
  FillBitmap(mask, w, h, TZTKColorFormat::Gray8, p);
}


}  // namespace

TEST_F(MaskFilters, RefuseEmptyMasksAndZeroRadii) {
  TZTKBitmap empty;
  EXPECT_FALSE(TBitmapBlur::Blur(empty, 3.0f, nullptr));
  EXPECT_FALSE(TBitmapShrink::Shrink(empty, 1, nullptr));
  TZTKBitmap mask;
  Square(mask, 8, 8, 2, 2, 3);
  const auto before = BitmapValues<uint8_t>(mask);
  EXPECT_FALSE(TBitmapBlur::Blur(mask, 0.0f, nullptr));
  // NaN compares false with everything, so a plain test for radius <= 0 would let it through.
  EXPECT_FALSE(TBitmapBlur::Blur(mask, std::numeric_limits<float>::quiet_NaN(), nullptr));
  EXPECT_FALSE(TBitmapBlur::Blur(mask, std::numeric_limits<float>::infinity(), nullptr));
  EXPECT_FALSE(TBitmapShrink::Shrink(mask, 0, nullptr));
  EXPECT_FALSE(TBitmapGrow::Grow(mask, -1, nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(mask), before);
}

TEST_F(MaskFilters, HugeBlurRadiiReachAcrossTheWholeMask) {
  // 2.5e9 no longer fits a signed 32-bit integer and 1e30 not even a 64-bit one, so the radius has
  // to be bounded before it is turned into a kernel size.
  for (float radius : {1e7f, 2.5e9f, 1e30f}) {
    SCOPED_TRACE(radius);
    TZTKBitmap mask;
    Square(mask, 64, 64, 0, 0, 32);
    EXPECT_TRUE(TBitmapBlur::Blur(mask, radius, nullptr));
    const auto after = BitmapValues<uint8_t>(mask);
    // A kernel far wider than the mask spreads the square's quarter over every pixel.
    EXPECT_GT(after.back(), 30);
    // The square covers a quarter of the mask, so an even spread gives about 255 / 4 = 64
    // everywhere; 30 and 100 leave room on both sides.
    EXPECT_LT(after.front(), 100);
  }
}

TEST_F(MaskFilters, OtherFormatsAreRefusedWithTheFormatName) {
  TZTKBitmap rgb;
  rgb.SetSize(4, 4, TZTKColorFormat::RGB8);
  try {
    TBitmapGrow::Grow(rgb, 1, nullptr);
    FAIL();
  } catch (const EBitmapNotSupported& e) {
    EXPECT_EQ(e.Message(), "Format RGB8 is not supported");
  }
  // The error must not leave the bitmap with an update still open.
  EXPECT_EQ(rgb.UpdateCount(), 0);
}

TEST_F(MaskFilters, BlurKeepsAConstantSixteenBitMaskAndReportsEveryLine) {
  TZTKBitmap mask;
  FillBitmap(mask, 90, 70, TZTKColorFormat::Gray16, std::vector<uint16_t>(90 * 70, 20000));
  std::vector<int> reported;
  EXPECT_TRUE(TBitmapBlur::Blur(mask, 50.0f, [&](uint8_t p) { reported.push_back(p); }));
  // Pixels near the edge must keep 20000 as well, so what lies beyond the mask must not count as
  // zero.
  EXPECT_EQ(BitmapValues<uint16_t>(mask), std::vector<uint16_t>(90 * 70, 20000));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 100);
}

TEST_F(MaskFilters, BlurSpreadsAcrossTileBorders) {
  TZTKBitmap mask;
  // The square covers 60 to 67 both ways, so it crosses the tile border at 64 in both directions.
  Square(mask, 100, 80, 60, 60, 8);
  EXPECT_TRUE(TBitmapBlur::Blur(mask, 4.0f, nullptr));
  const auto v = BitmapValues<uint8_t>(mask);
  EXPECT_GT(v[58 * 100 + 58], 0);
  EXPECT_LT(v[60 * 100 + 60], 255);
  EXPECT_EQ(v[0], 0);
}

TEST_F(MaskFilters, GrowAndShrinkAcrossTiles) {
  TZTKBitmap mask;
  Square(mask, 130, 70, 62, 62, 4);
  EXPECT_TRUE(TBitmapGrow::Grow(mask, 2, nullptr));
  auto v = BitmapValues<uint8_t>(mask);
  // The square runs from 62 to 65. The radius 2 disc reaches two rows up in the column beside its
  // centre but only one row in its outermost column, so (61,60) is reached and (60,60) is not.
  EXPECT_EQ(v[60 * 130 + 61], 255);  // grown left and up by two, corners cut
  EXPECT_EQ(v[60 * 130 + 60], 0);
  EXPECT_EQ(v[64 * 130 + 67], 255);
  EXPECT_EQ(v[67 * 130 + 67], 0);
  EXPECT_TRUE(TBitmapShrink::Shrink(mask, 2, nullptr));
  v = BitmapValues<uint8_t>(mask);
  // Shrinking by the same radius undoes the growth: the square's corner is full again and the
  // pixel above it is 0.
  EXPECT_EQ(v[62 * 130 + 62], 255);
  EXPECT_EQ(v[61 * 130 + 62], 0);
}

TEST_F(MaskFilters, ShrinkOfAFullMaskClearsItsBorder) {
  TZTKBitmap mask;
  FillBitmap(mask, 5, 4, TZTKColorFormat::Gray8, std::vector<uint8_t>(20, 255));
  // Pixels outside the mask count as 0, so those on the edge lose their value and 3 x 2 pixels
  // remain.
  EXPECT_TRUE(TBitmapShrink::Shrink(mask, 1, nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(mask),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
}
