/*
 * Copies rectangles between bitmaps, plainly and through a mask, and mirrors a bitmap in place.
 * Pictures go in through FillBitmap, the operation runs, and BitmapValues reads the whole result
 * back for comparison. A masked copy is expected to put its pixels over a cleared destination, not
 * over the old content. The last test compares a large copy, pixel by pixel, with the routine from
 * PixelCombineTable.
 */
#include "core/bitmap/Core.Bitmap.Copy.h"
#include "core/bitmap/Core.Bitmap.Mirror.h"

#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

namespace {

class BitmapCopy : public TEngineTest {
protected:
  void TearDown() override {
    Src.Delete();
    Dst.Delete();
    Mask.Delete();
    TEngineTest::TearDown();
  }
  TZTKBitmap Src, Dst, Mask;
};

std::vector<TColorRGBA8> Ramp(int n) {
  std::vector<TColorRGBA8> p(n);
  // The first two bytes hold the low and high byte of i, so pixels stay distinct up to 65536
  // entries. The largest ramp here has 60000, and a misplaced pixel therefore shows.
  for (int i = 0; i < n; ++i) p[i] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i * 7), 255};
  return p;
}

}  // namespace

TEST_F(BitmapCopy, RawBlendCopyOfEqualRectanglesIsExact) {
  FillBitmap(Src, 150, 90, TZTKColorFormat::RGBA8, Ramp(150 * 90));
  Dst.SetSize(150, 90, TZTKColorFormat::RGBA8);
  EXPECT_TRUE(TBitmapCopy::Copy(Src, {0, 0, 150, 90}, Dst, {0, 0, 150, 90}, TZTKBlendMode::Raw));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Dst), Ramp(150 * 90));
  EXPECT_FALSE(TBitmapCopy::Copy(Src, {0, 0, 0, 90}, Dst, {0, 0, 150, 90}, TZTKBlendMode::Raw));
}

TEST_F(BitmapCopy, MaskedCopyExtractsThroughTheMaskOverSeveralClips) {
  FillBitmap(Src, 300, 200, TZTKColorFormat::RGBA8, Ramp(300 * 200));
  std::vector<uint8_t> m(300 * 200, 0);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) m[y * 300 + x] = (x + y) % 3 == 0 ? 255 : 0;
  FillBitmap(Mask, 300, 200, TZTKColorFormat::Gray8, m);
  Dst.SetSize(300, 200, TZTKColorFormat::RGBA8);
  // The old content of 9s makes a skipped pixel visible: where the mask is 0, alpha must end at 0,
  // not 9.
  TZTKBitmapHelper(Dst).Clear(TColorRGBA8{9, 9, 9, 9});
  EXPECT_TRUE(TBitmapCopy::Copy(Src, {0, 0, 300, 200}, Dst, {0, 0, 300, 200}, Mask, {0, 0, 300, 200}));
  const auto out = BitmapValues<TColorRGBA8>(Dst);
  const auto ramp = Ramp(300 * 200);
  for (int i = 0; i < 300 * 200; ++i) {
    if (m[i]) {
      ASSERT_EQ(out[i], ramp[i]) << i;
    } else {
      ASSERT_EQ(out[i].A, 0) << i;  // over transparent black at opacity 0: still transparent
    }
  }
}

TEST_F(BitmapCopy, MaskedCopyWithAnEmptyMaskClearsToTheFormatsClearColour) {
  FillBitmap(Src, 10, 10, TZTKColorFormat::RGB8, std::vector<TColorRGB8>(100, TColorRGB8{1, 2, 3}));
  FillBitmap(Mask, 10, 10, TZTKColorFormat::Gray8, std::vector<uint8_t>(100, 0));
  Dst.SetSize(10, 10, TZTKColorFormat::RGB8);
  EXPECT_TRUE(TBitmapCopy::Copy(Src, {0, 0, 10, 10}, Dst, {0, 0, 10, 10}, Mask, {0, 0, 10, 10}));
  // RGB8 has no alpha to clear, so pixels under a zero mask come out white, and the call still
  // counts as a success.
  EXPECT_EQ(BitmapValues<TColorRGB8>(Dst), std::vector<TColorRGB8>(100, TColorRGB8{255, 255, 255}));
}

TEST_F(BitmapCopy, MaskedCopyRefusesMismatchedRectangles) {
  FillBitmap(Src, 10, 10, TZTKColorFormat::Gray8, std::vector<uint8_t>(100, 1));
  FillBitmap(Mask, 10, 10, TZTKColorFormat::Gray8, std::vector<uint8_t>(100, 255));
  Dst.SetSize(10, 10, TZTKColorFormat::Gray8);
  // The mask rectangle is 9 wide against 10 for the other two.
  EXPECT_FALSE(TBitmapCopy::Copy(Src, {0, 0, 10, 10}, Dst, {0, 0, 10, 10}, Mask, {0, 0, 9, 10}));
}

TEST_F(BitmapCopy, MaskedCopyOverFullRangeRectanglesCopiesWhatLiesOnTheBitmaps) {
  FillBitmap(Src, 20, 10, TZTKColorFormat::RGBA8, Ramp(20 * 10));
  FillBitmap(Mask, 20, 10, TZTKColorFormat::Gray8, std::vector<uint8_t>(200, 255));
  Dst.SetSize(20, 10, TZTKColorFormat::RGBA8);
  // Right - Left is 4294967295 here, which does not fit a signed 32-bit integer. The three
  // rectangles share a corner, so pixels keep their place and just the 20x10 overlap is copied.
  const TRect full{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  EXPECT_TRUE(TBitmapCopy::Copy(Src, full, Dst, full, Mask, full));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Dst), Ramp(20 * 10));
}

TEST_F(BitmapCopy, MirrorOfOddRowsKeepsTheMiddlePixel) {
  FillBitmap(Src, 5, 2, TZTKColorFormat::RGB16,
             std::vector<TColorRGB16>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5},
                                      {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {10, 10, 10}});
  EXPECT_TRUE(TBitmapMirror::Mirror(Src, TBitmapMirrorKind::Horizontal, nullptr));
  // Read as single channels, a row of 5 RGB16 pixels is 15 values; pixel 3 stays in the middle.
  const auto v = BitmapValues<uint16_t>(Src);
  EXPECT_EQ(std::vector<uint16_t>(v.begin(), v.begin() + 15),
            (std::vector<uint16_t>{5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1}));
  EXPECT_TRUE(TBitmapMirror::Mirror(Src, TBitmapMirrorKind::Vertical, nullptr));
  // The second row, 6 to 10, was turned into 10 to 6 by the horizontal mirror; swapping the rows
  // brings its 10 to the top left.
  EXPECT_EQ(BitmapValues<uint16_t>(Src)[0], 10);
}

TEST_F(BitmapCopy, MirrorOfOneRowStepsOncePerColumn) {
  FillBitmap(Src, 4, 1, TZTKColorFormat::Gray8, std::vector<uint8_t>{1, 2, 3, 4});
  std::vector<int> reported;
  EXPECT_TRUE(TBitmapMirror::Mirror(Src, TBitmapMirrorKind::Vertical, [&](uint8_t p) { reported.push_back(p); }));
  // One row mirrored vertically stays as it is, yet each of the 4 columns is a step of 100 / 4 =
  // 25 percent.
  EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
  EXPECT_EQ(BitmapValues<uint8_t>(Src), (std::vector<uint8_t>{1, 2, 3, 4}));
  TZTKBitmap empty;
  EXPECT_FALSE(TBitmapMirror::Mirror(empty, TBitmapMirrorKind::Vertical, nullptr));
}

namespace {

using BitmapCopyThreads = BitmapCopy;

} // namespace

// Clips copied side by side give each pixel what the pixel routine gives it alone: a soft
// 16-bit mask over 16-bit pixels, across many clips, the destination rectangle partly off the
// destination.
TEST_F(BitmapCopyThreads, AMaskedCopyOfManyClipsEqualsThePixelRoutine) {
  constexpr int W = 1000, H = 700, DstW = 900, DstH = 650;
  std::vector<TColorRGBA16> pixels(W * H);
  std::vector<uint8_t> soft(W * H);
  for (int i = 0; i < W * H; ++i) {
    // Unsigned multiplication wraps by definition, so the values are scattered but the same on
    // each run.
    const uint32_t h = uint32_t(i) * 2654435761u;
    pixels[size_t(i)] = {uint16_t(h), uint16_t(h >> 7), uint16_t(h >> 13), uint16_t(h >> 16)};
    soft[size_t(i)] = uint8_t(h >> 24);
  }
  FillBitmap(Src, W, H, TZTKColorFormat::RGBA16, pixels);
  FillBitmap(Mask, W, H, TZTKColorFormat::Gray8, soft);
  Dst.SetSize(DstW, DstH, TZTKColorFormat::RGBA16);
  // The rectangle has the source's size, so nothing is scaled. It starts 30 columns left of the
  // destination and 20 rows down: destination pixel (0, 20) takes source pixel (30, 0).
  const TRect at{-30, 20, W - 30, H + 20};
  ASSERT_TRUE(TBitmapCopy::Copy(Src, {0, 0, W, H}, Dst, at, Mask, {0, 0, W, H}));
  const auto combine = PixelCombineTable[CompositeIndex(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, TZTKBlendMode::Blend)];
  const auto out = BitmapValues<TColorRGBA16>(Dst);
  for (int y = 0; y < DstH; ++y)
    for (int x = 0; x < DstW; ++x) {
      TColorRGBA16 expected{0, 0, 0, 0};
      const int sx = x - at.Left, sy = y - at.Top;
      // With these sizes sx runs from 30 to 929 and sy from -20 to 629, so just the top 20 rows
      // fail this check and stay transparent black.
      if (sx >= 0 && sx < W && sy >= 0 && sy < H) {
        TColorRGBA16 source = pixels[size_t(sy * W + sx)];
        // The mask value is the opacity, applied over a transparent black pixel, as in the copy.
        combine(&source, &expected, soft[size_t(sy * W + sx)], nullptr);
      }
      ASSERT_EQ(out[size_t(y * DstW + x)], expected) << x << ", " << y;
    }
}
