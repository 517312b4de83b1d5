#include "core/bitmap/Core.Bitmap.Rotate.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using TAngle = TBitmapRotateAngle;

class BitmapRotateTest : public TEngineTest {};

// The turn by its definition, pixel by pixel: CW90 writes source row H - 1 - i as column i,
// CW180 reverses rows and row order, CW270 writes source column W - 1 - i as row i.
std::vector<uint8_t> Reference(const std::vector<uint8_t>& src, int32_t w, int32_t h, int bpp, TAngle angle) {
  std::vector<uint8_t> dst(src.size());
  const int32_t dw = angle == TAngle::CW180 ? w : h;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      int32_t dx = 0, dy = 0;
      switch (angle) {
        case TAngle::CW90: dx = h - 1 - y, dy = x; break;
        case TAngle::CW180: dx = w - 1 - x, dy = h - 1 - y; break;
        case TAngle::CW270: dx = y, dy = w - 1 - x; break;
      }
      std::memcpy(&dst[(size_t(dy) * dw + dx) * bpp], &src[(size_t(y) * w + x) * bpp], size_t(bpp));
    }
  return dst;
}

TEST_F(BitmapRotateTest, TurnsEveryFormatAsTheDefinitionSays) {
  struct TCase {
    const char* name;
    TZTKColorFormat format;
    int32_t width, height;
  };
  const TCase cases[] = {
      {"Gray8 across tiles", TZTKColorFormat::Gray8, 130, 70},   {"Gray16", TZTKColorFormat::Gray16, 65, 129},
      {"RGB8 one pixel", TZTKColorFormat::RGB8, 1, 1},           {"RGB8 one row", TZTKColorFormat::RGB8, 200, 1},
      {"RGBA8 one column", TZTKColorFormat::RGBA8, 1, 150},      {"RGB16", TZTKColorFormat::RGB16, 67, 64},
      {"RGBA16", TZTKColorFormat::RGBA16, 64, 66},               {"Impasto8", TZTKColorFormat::Impasto8, 90, 40},
  };
  std::mt19937 random(7);
  for (const TCase& c : cases) {
    const int bpp = ZTKBytesPerPixel[size_t(c.format)];
    std::vector<uint8_t> pixels(size_t(c.width) * c.height * bpp);
    for (uint8_t& byte : pixels) byte = uint8_t(random());
    // 16-bit channels stay within 0..32768.
    if (bpp == 2 || bpp >= 6)
      for (size_t i = 1; i < pixels.size(); i += 2) pixels[i] &= 0x3F;
    TZTKBitmap src;
    FillBitmap(src, c.width, c.height, c.format, pixels);
    for (TAngle angle : {TAngle::CW90, TAngle::CW180, TAngle::CW270}) {
      SCOPED_TRACE(testing::Message() << c.name << " angle " << int(angle));
      TZTKBitmap dst;
      ASSERT_TRUE(TBitmapRotate::Rotate(src, dst, angle, nullptr));
      const bool quarter = angle != TAngle::CW180;
      EXPECT_EQ(dst.Width(), quarter ? c.height : c.width);
      EXPECT_EQ(dst.Height(), quarter ? c.width : c.height);
      EXPECT_EQ(dst.ColorFormat(), c.format);
      EXPECT_EQ(BitmapValues<uint8_t>(dst), Reference(pixels, c.width, c.height, bpp, angle));
    }
  }
}

TEST_F(BitmapRotateTest, FourQuarterTurnsGiveTheSourceBack) {
  std::vector<uint8_t> pixels(size_t(100) * 77 * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 31);
  TZTKBitmap a, b;
  FillBitmap(a, 100, 77, TZTKColorFormat::RGBA8, pixels);
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(TBitmapRotate::Rotate(a, b, TAngle::CW90, nullptr));
    ASSERT_TRUE(TBitmapRotate::Rotate(b, a, TAngle::CW90, nullptr, TZTKParallelMode::MultiThreaded));
  }
  EXPECT_EQ(BitmapValues<uint8_t>(a), pixels);
}

TEST_F(BitmapRotateTest, ReportsProgressUpToAHundred) {
  TZTKBitmap src, dst;
  src.SetSize(300, 200, TZTKColorFormat::RGB8);
  int last = -1;
  ASSERT_TRUE(TBitmapRotate::Rotate(src, dst, TAngle::CW270, [&](uint8_t percent) { last = percent; },
                                    TZTKParallelMode::SingleThreaded));
  EXPECT_EQ(last, 100);
}

TEST_F(BitmapRotateTest, EmptySourceChangesNothing) {
  TZTKBitmap src, dst;
  dst.SetSize(5, 5, TZTKColorFormat::RGB8);
  EXPECT_FALSE(TBitmapRotate::Rotate(src, dst, TAngle::CW90, nullptr));
  EXPECT_EQ(dst.Width(), 5);
}

TEST_F(BitmapRotateTest, UnknownAngleIsRefused) {
  TZTKBitmap src, dst;
  src.SetSize(5, 5, TZTKColorFormat::RGB8);
  try {
    TBitmapRotate::Rotate(src, dst, static_cast<TAngle>(3), nullptr);
    FAIL() << "no error";
  } catch (const EBitmapNotImplemented& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unknown angle 3"));
  }
}

}  // namespace
