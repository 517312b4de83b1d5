#include "core/bitmap/Core.Bitmap.Scale.h"

#include "tests/core/bitmap/Core.Bitmap.Scale.Reference.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace {

class BitmapScale : public TEngineTest {};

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
