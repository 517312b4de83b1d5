#include "core/bitmap/Core.Bitmap.Rotate.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct TCase {
  const char* name;
  TZTKColorFormat format;
  int32_t width, height;
};

int BppOf(const TCase& c) {
  return ZTKBytesPerPixel[size_t(c.format)];
}

// Bytes that differ from their neighbours, the 16-bit channels within 0..32768.
std::vector<uint8_t> Patterned(const TCase& c) {
  const int bpp = BppOf(c);
  std::vector<uint8_t> pixels(size_t(c.width) * c.height * bpp);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = uint8_t(i * 29 + i / 5) & ((bpp == 2 || bpp >= 6) && i % 2 == 1 ? 0x3F : 0xFF);
  return pixels;
}

TEST_F(BitmapRotateTest, TurnsEveryFormatAsTheDefinitionSays) {
  const TCase cases[] = {
      {"Gray8 across tiles", TZTKColorFormat::Gray8, 130, 70},   {"Gray16", TZTKColorFormat::Gray16, 65, 129},
      {"RGB8 one pixel", TZTKColorFormat::RGB8, 1, 1},           {"RGB8 one row", TZTKColorFormat::RGB8, 200, 1},
      {"RGBA8 one column", TZTKColorFormat::RGBA8, 1, 150},      {"RGB16", TZTKColorFormat::RGB16, 67, 64},
      {"RGBA16", TZTKColorFormat::RGBA16, 64, 66},               {"Impasto8", TZTKColorFormat::Impasto8, 90, 40},
  };
  std::mt19937 random(7);
  for (const TCase& c : cases) {
    const int bpp = BppOf(c);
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

// A document turns a layer from a copy-on-write copy of it into the layer itself: the
// destination starts out sharing every tile with the source. Its new tiles must not leak into
// the source, on one thread or many, whether the sides are whole tiles or end inside them.
TEST_F(BitmapRotateTest, TurnsIntoABitmapThatSharesTheSourcesTiles) {
  const TCase cases[] = {
      {"RGBA8 whole tiles", TZTKColorFormat::RGBA8, 128, 128},
      {"RGB8 edge tiles", TZTKColorFormat::RGB8, 130, 130},
      {"Gray16 inside one tile", TZTKColorFormat::Gray16, 40, 40},
  };
  for (const TCase& c : cases) {
    const std::vector<uint8_t> pixels = Patterned(c);
    for (TAngle angle : {TAngle::CW90, TAngle::CW180, TAngle::CW270})
      for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
        SCOPED_TRACE(testing::Message() << c.name << " angle " << int(angle) << " mode " << int(mode));
        TZTKBitmap layer, copy;
        FillBitmap(layer, c.width, c.height, c.format, pixels);
        copy.Assign(&layer);
        ASSERT_TRUE(TBitmapRotate::Rotate(copy, layer, angle, nullptr, mode));
        EXPECT_EQ(BitmapValues<uint8_t>(layer), Reference(pixels, c.width, c.height, BppOf(c), angle));
        EXPECT_EQ(BitmapValues<uint8_t>(copy), pixels);
      }
  }
}

// A bitmap turned in place has the pixels Rotate gives and keeps its own settings; a copy
// kept of it beforehand (as an undo step keeps one) keeps the old pixels.
TEST_F(BitmapRotateTest, TurnsABitmapInPlaceAsRotateDoes) {
  const TCase cases[] = {
      {"RGBA8 whole tiles", TZTKColorFormat::RGBA8, 192, 128},
      {"RGB8 edge tiles", TZTKColorFormat::RGB8, 130, 70},
      {"Gray8 one row", TZTKColorFormat::Gray8, 150, 1},
      {"RGBA16 square edge tiles", TZTKColorFormat::RGBA16, 65, 65},
  };
  for (const TCase& c : cases) {
    const std::vector<uint8_t> pixels = Patterned(c);
    for (TAngle angle : {TAngle::CW90, TAngle::CW180, TAngle::CW270})
      for (const bool kept : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.name << " angle " << int(angle) << (kept ? " with a kept copy" : ""));
        TZTKBitmap bitmap, copy;
        FillBitmap(bitmap, c.width, c.height, c.format, pixels);
        bitmap.SetBlendMode(TZTKBlendMode::Multiply);
        bitmap.SetMasterAlpha(77);
        bitmap.SetFillColor({1, 2, 3, 4});
        if (kept) copy.Assign(&bitmap);
        ASSERT_TRUE(TBitmapRotate::Turn(bitmap, angle, nullptr));
        const bool quarter = angle != TAngle::CW180;
        EXPECT_EQ(bitmap.Width(), quarter ? c.height : c.width);
        EXPECT_EQ(bitmap.Height(), quarter ? c.width : c.height);
        EXPECT_EQ(bitmap.ColorFormat(), c.format);
        EXPECT_EQ(BitmapValues<uint8_t>(bitmap), Reference(pixels, c.width, c.height, BppOf(c), angle));
        EXPECT_EQ(bitmap.BlendMode(), TZTKBlendMode::Multiply);
        EXPECT_EQ(bitmap.MasterAlpha(), 77);
        EXPECT_EQ(bitmap.FillColor(), (TColorRGBA16{1, 2, 3, 4}));
        if (kept) {
          EXPECT_EQ(BitmapValues<uint8_t>(copy), pixels);
        }
      }
  }
}

class BitmapRotateThreads : public TEngineTest {};

// On the pool, the destination tiles that share a source tile (sides that end inside tiles)
// are written on different threads, and whichever finishes last lets the source tile go.
TEST_F(BitmapRotateThreads, TurningInPlaceOnThePoolGivesTheSamePixels) {
  const TCase c{"RGBA8", TZTKColorFormat::RGBA8, 333, 201};
  const std::vector<uint8_t> pixels = Patterned(c);
  for (TAngle angle : {TAngle::CW90, TAngle::CW180, TAngle::CW270})
    for (const bool kept : {false, true}) {
      SCOPED_TRACE(testing::Message() << "angle " << int(angle) << (kept ? " with a kept copy" : ""));
      TZTKBitmap bitmap, copy;
      FillBitmap(bitmap, c.width, c.height, c.format, pixels);
      if (kept) copy.Assign(&bitmap);
      ASSERT_TRUE(TBitmapRotate::Turn(bitmap, angle, nullptr, TZTKParallelMode::MultiThreaded));
      EXPECT_EQ(BitmapValues<uint8_t>(bitmap), Reference(pixels, c.width, c.height, 4, angle));
      if (kept) {
        EXPECT_EQ(BitmapValues<uint8_t>(copy), pixels);
      }
    }
}

// Turned in place, a bitmap whose old pixels nobody else keeps never holds much more pixel
// memory than before: each old tile goes as soon as its pixels have moved. Turned from a copy
// into another bitmap, the old tiles stay until the copy goes.
TEST_F(BitmapRotateTest, TurningInPlaceLetsEachOldTileGoOnceItsPixelsHaveMoved) {
  constexpr int32_t w = 320, h = 256;  // 5 x 4 tiles of 16 KiB
  constexpr int64_t tileBytes = int64_t(ZTKTileSize) * ZTKTileSize * 4;
  const std::vector<uint8_t> pixels(size_t(w) * h * 4, 9);
  const TZTKTileCache& cache = *MemoryManager()->Cache();
  for (TAngle angle : {TAngle::CW90, TAngle::CW180, TAngle::CW270}) {
    SCOPED_TRACE(int(angle));
    TZTKBitmap bitmap;
    FillBitmap(bitmap, w, h, TZTKColorFormat::RGBA8, pixels);
    const int64_t before = cache.CurrentSize();
    int64_t most = 0;
    int steps = 0;
    const auto watch = [&](uint8_t) {
      most = std::max(most, cache.CurrentSize());
      ++steps;
    };
    ASSERT_TRUE(TBitmapRotate::Turn(bitmap, angle, watch));
    EXPECT_EQ(steps, 20);
    EXPECT_LE(most, before);
    EXPECT_EQ(cache.CurrentSize(), before);

    TZTKBitmap copy, turned;
    copy.Assign(&bitmap);
    most = 0;
    ASSERT_TRUE(TBitmapRotate::Rotate(copy, turned, angle, watch));
    EXPECT_EQ(most, before + 20 * tileBytes);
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

// A turn in place that is refused leaves the bitmap as it was; an empty one is no turn.
TEST_F(BitmapRotateTest, TurnInPlaceRefusesAsRotateDoesAndKeepsTheBitmap) {
  const std::vector<uint8_t> pixels(size_t(70) * 5 * 3, 42);
  TZTKBitmap bitmap;
  FillBitmap(bitmap, 70, 5, TZTKColorFormat::RGB8, pixels);
  try {
    TBitmapRotate::Turn(bitmap, static_cast<TAngle>(3), nullptr);
    FAIL() << "no error";
  } catch (const EBitmapNotImplemented& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unknown angle 3"));
  }
  EXPECT_EQ(bitmap.Width(), 70);
  EXPECT_EQ(BitmapValues<uint8_t>(bitmap), pixels);
  TZTKBitmap empty;
  EXPECT_FALSE(TBitmapRotate::Turn(empty, TAngle::CW90, nullptr));
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
