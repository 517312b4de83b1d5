#include "core/bitmap/Core.Bitmap.Scale.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"

#include "tests/core/bitmap/Core.Bitmap.Scale.Reference.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

namespace {

class BitmapScale : public TEngineTest {};
// Runs under the thread sanitizer too: the pieces lock bands of tiles ahead for one another.
class BitmapScaleThreads : public TEngineTest {};

std::vector<uint8_t> Noise(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

}  // namespace

TEST_F(BitmapScale, LinearEnlargementOfTwoPixels) {
  TZTKBitmap src, dst;
  FillBitmap(src, 2, 1, TZTKColorFormat::Gray8, std::vector<uint8_t>{0, 200});
  dst.SetSize(3, 1, TZTKColorFormat::Gray8);
  EXPECT_TRUE(TBitmapScale::Scale(src, dst, TBitmapScaleQuality::Linear, nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(dst), (std::vector<uint8_t>{0, 100, 200}));
}

TEST_F(BitmapScale, SameSizeEmptyAndZeroSizedAreRefused) {
  TZTKBitmap src, dst, empty;
  FillBitmap(src, 4, 4, TZTKColorFormat::Gray8, std::vector<uint8_t>(16, 9));
  dst.SetSize(4, 4, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(dst).Clear(TColorGray8(1));
  EXPECT_FALSE(TBitmapScale::Scale(src, dst, TBitmapScaleQuality::Linear, nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(dst), std::vector<uint8_t>(16, 1));
  EXPECT_FALSE(TBitmapScale::Scale(empty, dst, TBitmapScaleQuality::Linear, nullptr));
  EXPECT_FALSE(TBitmapScale::Scale(src, empty, TBitmapScaleQuality::Linear, nullptr));
  EXPECT_EQ(dst.UpdateCount(), 0);
}

TEST_F(BitmapScale, PiecesMatchTheWholeImageForEveryFilter) {
  struct TCase { const char* name; int sw, sh, dw, dh; TZTKColorFormat f; };
  const TCase cases[] = {
      {"enlarge rgba8", 70, 50, 150, 131, TZTKColorFormat::RGBA8},
      {"reduce rgb16", 300, 200, 111, 74, TZTKColorFormat::RGB16},
      // A much stronger vertical than horizontal reduction: the window must cover both axes.
      {"tall reduction gray8", 300, 2000, 290, 50, TZTKColorFormat::Gray8},
      {"one pixel wide source", 1, 9, 5, 4, TZTKColorFormat::Gray16},
      // Pieces that start and end inside tiles, so that their rows are written in parts.
      {"reduce rgba8 across tile edges", 400, 300, 150, 140, TZTKColorFormat::RGBA8},
      {"enlarge rgb8 across tile edges", 50, 45, 200, 150, TZTKColorFormat::RGB8},
  };
  for (const TCase& c : cases)
    for (int q : {0, 1, 4, 5}) {
      SCOPED_TRACE(testing::Message() << c.name << " quality " << q);
      const int bpp = BytesPerPixel(c.f);
      const auto pixels = Noise(static_cast<size_t>(c.sw) * c.sh * bpp, q);
      TZTKBitmap src, dst;
      FillBitmap(src, c.sw, c.sh, c.f, pixels);
      dst.SetSize(c.dw, c.dh, c.f);
      // The handler runs on the pool's threads, possibly at the same time.
      std::atomic<int> reports = 0, highest = 0;
      const auto handler = [&](uint8_t p) {
        ++reports;
        for (int seen = highest; p > seen && !highest.compare_exchange_weak(seen, p);) {
        }
      };
      ASSERT_TRUE(TBitmapScale::Scale(src, dst, TBitmapScaleQuality(q), handler));
      EXPECT_EQ(BitmapValues<uint8_t>(dst), ReferenceResample(pixels, c.sw, c.sh, c.dw, c.dh, c.f, TBitmapScaleQuality(q)));
      EXPECT_GT(reports, 0);
      EXPECT_EQ(highest, 100);
    }
}

TEST_F(BitmapScale, ConvertsIntoTheDestinationFormat) {
  TZTKBitmap src, dst;
  FillBitmap(src, 2, 2, TZTKColorFormat::RGB8, std::vector<uint8_t>(12, 255));
  dst.SetSize(3, 3, TZTKColorFormat::RGB16);
  EXPECT_TRUE(TBitmapScale::Scale(src, dst, TBitmapScaleQuality::Cosine, nullptr));
  EXPECT_EQ(BitmapValues<uint16_t>(dst), std::vector<uint16_t>(27, 32768));
}

// An enlargement into more tiles than one band of locked tiles holds, with a last column of
// tiles narrower than the rest: every band, and every tile of it, is written once and
// released, as one piece over the whole image would write it.
TEST_F(BitmapScaleThreads, EnlargementOverSeveralBandsOfTilesMatchesOnePiece) {
  constexpr int sw = 610, sh = 500, dw = 1220, dh = 1000;
  const auto pixels = Noise(static_cast<size_t>(sw) * sh * 4, 7);
  TZTKBitmap src, dst;
  FillBitmap(src, sw, sh, TZTKColorFormat::RGBA8, pixels);
  dst.SetSize(dw, dh, TZTKColorFormat::RGBA8);
  std::atomic<int> highest = 0;
  const auto handler = [&](uint8_t p) {
    for (int seen = highest; p > seen && !highest.compare_exchange_weak(seen, p);) {
    }
  };
  ASSERT_TRUE(TBitmapScale::Scale(src, dst, TBitmapScaleQuality::Linear, handler));
  EXPECT_EQ(highest, 100);

  const TMappingTable table({0, 0, sw, sh}, {0, 0, dw, dh}, TBitmapScaleQuality::Linear, false);
  TResampleChannels channels;
  ASSERT_TRUE(TResampleChannels::For(TZTKColorFormat::RGBA8, channels));
  TResamplePiece whole(table, channels, {0, 0, dw, dh});
  std::vector<uint8_t> window = pixels;
  whole.PrepareWindow(window.data());
  std::vector<uint8_t> expected(static_cast<size_t>(dw) * dh * 4);
  for (int y = 0; y < dh; ++y) whole.ResampleRow(window.data(), y, &expected[static_cast<size_t>(y) * dw * 4]);
  const std::vector<uint8_t> values = BitmapValues<uint8_t>(dst);
  ASSERT_EQ(values.size(), expected.size());
  // One mismatch reported, not millions.
  const auto [got, want] = std::mismatch(values.begin(), values.end(), expected.begin());
  EXPECT_TRUE(got == values.end()) << "first difference at byte " << (got - values.begin());
}
