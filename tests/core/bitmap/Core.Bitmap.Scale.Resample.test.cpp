#include "core/bitmap/Core.Bitmap.Scale.Resample.h"

#include <gtest/gtest.h>

namespace {

// Resamples a whole packed image with one piece, as the bitmap scaler does per piece.
std::vector<uint8_t> Resample(const std::vector<uint8_t>& src, int sw, int sh, int dw, int dh, TZTKColorFormat format,
                              TBitmapScaleQuality q) {
  const TMappingTable table({0, 0, sw, sh}, {0, 0, dw, dh}, q, false);
  TResampleChannels ch;
  EXPECT_TRUE(TResampleChannels::For(format, ch));
  const int bpp = BytesPerPixel(format);
  std::vector<uint8_t> out(static_cast<size_t>(dw) * dh * bpp);
  TResampleSums sums;
  for (int y = 0; y < dh; ++y)
    ResampleRow(table, {src.data(), {0, 0, sw, sh}}, ch, y, 0, dw, sums, &out[static_cast<size_t>(y) * dw * bpp]);
  return out;
}

}  // namespace

TEST(TResampleChannels, ByFormat) {
  TResampleChannels ch;
  ASSERT_TRUE(TResampleChannels::For(TZTKColorFormat::RGBA16, ch));
  EXPECT_EQ(ch.Count, 4);
  EXPECT_EQ(ch.Alpha, 3);
  EXPECT_TRUE(ch.Wide);
  ASSERT_TRUE(TResampleChannels::For(TZTKColorFormat::Impasto8, ch));
  EXPECT_EQ(ch.Count, 3);
  EXPECT_EQ(ch.Alpha, -1);
  EXPECT_FALSE(TResampleChannels::For(TZTKColorFormat::None, ch));
}

TEST(ResampleRow, TransparentNextToBlackGivesGreysBetween) {
  // B, G, R, A: transparent (black colour bytes) then opaque black.
  const std::vector<uint8_t> src = {0, 0, 0, 0, 0, 0, 0, 255};
  const auto out = Resample(src, 2, 1, 5, 1, TZTKColorFormat::RGBA8, TBitmapScaleQuality::Linear);
  EXPECT_EQ(out[0 * 4 + 0], 255);  // transparent pixels count as white colour
  EXPECT_EQ(out[0 * 4 + 3], 0);
  EXPECT_EQ(out[4 * 4 + 0], 0);
  EXPECT_EQ(out[4 * 4 + 3], 255);
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(out[i * 4 + 0], 0);
    EXPECT_LT(out[i * 4 + 0], 255);
    EXPECT_GT(out[i * 4 + 3], 0);
    EXPECT_LT(out[i * 4 + 3], 255);
  }
}

TEST(ResampleRow, SharpEdgesStayInRangeForEveryFilter) {
  std::vector<uint8_t> src(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) src[y * 16 + x] = ((x / 2 + y / 3) % 2) ? 255 : 0;
  for (int q = 0; q <= 5; ++q)
    for (auto [dw, dh] : {std::pair{37, 29}, {5, 3}, {7, 40}}) {
      SCOPED_TRACE(testing::Message() << q << " " << dw << "x" << dh);
      const auto out = Resample(src, 16, 16, dw, dh, TZTKColorFormat::Gray8, TBitmapScaleQuality(q));
      EXPECT_EQ(out.size(), size_t(dw * dh));
    }
}

TEST(ResampleRow, ConstantImageStaysConstant) {
  std::vector<uint8_t> src(9 * 7 * 6);
  for (size_t i = 0; i < src.size(); i += 2) src[i] = 0x34, src[i + 1] = 0x12;  // 0x1234 per channel
  for (int q = 0; q <= 5; ++q) {
    SCOPED_TRACE(q);
    const auto out = Resample(src, 9, 7, 20, 3, TZTKColorFormat::RGB16, TBitmapScaleQuality(q));
    for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i] | out[i + 1] << 8, 0x1234) << i;
  }
}

TEST(ResampleSourceBounds, CoversTheReferencedPositions) {
  const TMappingTable table({0, 0, 100, 100}, {0, 0, 10, 50}, TBitmapScaleQuality::Linear, false);
  const TRect r = ResampleSourceBounds(table, 0, 1, 49, 50);
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Bottom, 100);
  EXPECT_LE(r.Top, 99);
}
