#include "core/bitmap/Core.Bitmap.Iterator.h"

#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using M = TBitmapIteratorProcessMode;
using TMerge = TBitmapIteratorMergeMode;

class BitmapIterator : public TEngineTest {
protected:
  void TearDown() override {
    Src.Delete();
    Mask.Delete();
    TEngineTest::TearDown();
  }
  void MakeSource(int w, int h, TColorRGBA8 colour) {
    FillBitmap(Src, w, h, TZTKColorFormat::RGBA8, std::vector<TColorRGBA8>(static_cast<size_t>(w) * h, colour));
  }
  void MakeMask(int w, int h, uint8_t value) {
    FillBitmap(Mask, w, h, TZTKColorFormat::Gray8, std::vector<uint8_t>(static_cast<size_t>(w) * h, value));
  }
  // Paints every pixel of the block opaque red.
  static void Paint(const TRect&, TZTKBuffer& b) {
    for (int i = 0; i < b.Width() * b.Height(); ++i) reinterpret_cast<TColorRGBA8*>(b.Bits())[i] = kRed;
  }

  static constexpr TColorRGBA8 kRed{0, 0, 255, 255}, kBlue{255, 0, 0, 255};
  TZTKBitmap Src, Mask;
};

}  // namespace

TEST_F(BitmapIterator, RefusesWithoutCallingTheProcedure) {
  MakeSource(10, 10, kBlue);
  TZTKBitmap rgb, empty;
  rgb.SetSize(10, 10, TZTKColorFormat::RGB8);
  int calls = 0;
  const auto count = [&](const TRect&, TZTKBuffer&) { ++calls; };
  const auto mode = TZTKParallelMode::SingleThreaded;
  EXPECT_FALSE(TBitmapIterator::Process(empty, Src, {0, 0, 5, 5}, mode, {M::Read}, count));
  EXPECT_FALSE(TBitmapIterator::Process(Src, Src, {0, 0, 0, 5}, mode, {M::Read}, count));
  EXPECT_FALSE(TBitmapIterator::Process(Src, Src, {0, 0, 5, 5}, mode, {M::Read}, nullptr));
  EXPECT_FALSE(TBitmapIterator::Process(Src, rgb, {0, 0, 5, 5}, mode, {M::Write}, count));
  // Reading into a work buffer of another format would overflow it.
  MakeMask(10, 10, 255);
  EXPECT_FALSE(TBitmapIterator::Process(Src, rgb, Mask, {0, 0, 10, 10}, {0, 0, 10, 10}, mode, {M::Read}, TMerge::Blend,
                                        {}, count));
  EXPECT_EQ(calls, 0);
}

// The simple pass reads into a buffer of Src's format and never touches Dst without Write,
// so Dst's format does not matter then.
TEST_F(BitmapIterator, ReadingOnlyIgnoresTheDestinationFormat) {
  MakeSource(10, 10, kBlue);
  TZTKBitmap rgb;
  rgb.SetSize(10, 10, TZTKColorFormat::RGB8);
  int blue = 0;
  const auto countBlue = [&](const TRect& r, TZTKBuffer& b) {
    for (int i = 0; i < r.Width() * r.Height(); ++i) blue += reinterpret_cast<TColorRGBA8*>(b.Bits())[i].B == 255;
  };
  EXPECT_TRUE(TBitmapIterator::Process(Src, rgb, {0, 0, 10, 10}, TZTKParallelMode::SingleThreaded, {M::Read}, countBlue));
  EXPECT_EQ(blue, 100);
}

TEST_F(BitmapIterator, CutsTheRectangleIntoBlocks) {
  MakeSource(300, 130, kBlue);
  std::mutex lock;
  std::vector<TRect> blocks;
  EXPECT_TRUE(TBitmapIterator::Process(Src, Src, {0, 0, 300, 130}, TZTKParallelMode::MultiThreaded,
                                       {M::Read, M::Write}, [&](const TRect& r, TZTKBuffer& b) {
                                         EXPECT_EQ(b.Width(), 128);
                                         std::lock_guard guard(lock);
                                         blocks.push_back(r);
                                       }));
  EXPECT_EQ(blocks.size(), 6u);
  EXPECT_EQ(TBitmapIterator::BlockCount({0, 0, 300, 130}), 6);
  EXPECT_NE(std::find(blocks.begin(), blocks.end(), TRect{256, 128, 300, 130}), blocks.end());
}

TEST_F(BitmapIterator, ProcessesInPlace) {
  MakeSource(70, 70, kBlue);
  EXPECT_TRUE(TBitmapIterator::Process(Src, Src, {0, 0, 70, 70}, TZTKParallelMode::SingleThreaded,
                                       {M::Read, M::Write}, Paint));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), std::vector<TColorRGBA8>(70 * 70, kRed));
}

TEST_F(BitmapIterator, MergeModesByMask) {
  struct TCase { const char* name; TMerge merge; uint8_t mask; TColorRGBA8 expected; };
  const TCase cases[] = {
      {"blend, empty mask keeps the unprocessed", TMerge::Blend, 0, kBlue},
      {"blend, full mask takes the processed", TMerge::Blend, 255, kRed},
      {"blend not, full mask keeps the unprocessed", TMerge::BlendNot, 255, kBlue},
      {"blend not, empty mask takes the processed", TMerge::BlendNot, 0, kRed},
      {"clear, full mask makes transparent", TMerge::Clear, 255, {0, 0, 0, 0}},
      {"none ignores the mask", TMerge::None, 0, kRed},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSource(130, 20, kBlue);
    MakeMask(130, 20, c.mask);
    EXPECT_TRUE(TBitmapIterator::Process(Src, Src, Mask, {0, 0, 130, 20}, {0, 0, 130, 20},
                                         TZTKParallelMode::SingleThreaded, {M::Read, M::Write}, c.merge, {}, Paint));
    EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), std::vector<TColorRGBA8>(130 * 20, c.expected));
  }
}

TEST_F(BitmapIterator, MaskRectMovesTheMask) {
  MakeSource(4, 1, kBlue);
  FillBitmap(Mask, 6, 1, TZTKColorFormat::Gray8, std::vector<uint8_t>{0, 0, 255, 0, 255, 255});
  EXPECT_TRUE(TBitmapIterator::Process(Src, Src, Mask, {0, 0, 4, 1}, {2, 0, 6, 1}, TZTKParallelMode::SingleThreaded,
                                       {M::Read, M::Write}, TMerge::Blend, {}, Paint));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), (std::vector<TColorRGBA8>{kRed, kBlue, kRed, kRed}));
}

namespace {

// A picture whose every pixel differs from its neighbours.
std::vector<TColorRGBA8> Picture(int w, int h) {
  std::vector<TColorRGBA8> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * w + x] = {uint8_t(x * 7), uint8_t(y * 5), uint8_t(x ^ y),
                                                uint8_t(x + y)};
  return pixels;
}

// Inverts colour and alpha and stamps the block's corner into blue, so that a pixel written
// from the wrong place of the buffer shows.
void InvertStamped(const TRect& r, TZTKBuffer& b) {
  auto* pixels = reinterpret_cast<TColorRGBA8*>(b.Bits());
  for (int i = 0; i < b.Width() * b.Height(); ++i)
    pixels[i] = {uint8_t(255 - pixels[i].B + r.Left), uint8_t(255 - pixels[i].G), uint8_t(255 - pixels[i].R),
                 uint8_t(255 - pixels[i].A + r.Top)};
}

// The picture with InvertStamped applied over rect as the iterator's blocks cut it.
std::vector<TColorRGBA8> Walked(std::vector<TColorRGBA8> pixels, int w, const TRect& rect) {
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) {
      TColorRGBA8& p = pixels[static_cast<size_t>(y) * w + x];
      const int left = rect.Left + (x - rect.Left) / 128 * 128, top = rect.Top + (y - rect.Top) / 128 * 128;
      p = {uint8_t(255 - p.B + left), uint8_t(255 - p.G), uint8_t(255 - p.R), uint8_t(255 - p.A + top)};
    }
  return pixels;
}

// The tiles of a bitmap shared with another, as a record for undo shares them: a walk writes
// the bitmap's pixels, over tiles it covers whole and in part, and leaves the other's alone.
void ExpectSharerKept(TZTKBitmap& src, TZTKParallelMode mode, int w, int h, const TRect& rect) {
  const std::vector<TColorRGBA8> picture = Picture(w, h);
  FillBitmap(src, w, h, TZTKColorFormat::RGBA8, picture);
  TZTKBitmap sharer;
  sharer.SetSize(w, h, TZTKColorFormat::RGBA8);
  sharer.TileManager()->MapTiles(*src.TileManager(), 0, 0, w, h, false);
  EXPECT_TRUE(TBitmapIterator::Process(src, src, rect, mode, {M::Read, M::Write}, InvertStamped));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(src), Walked(picture, w, rect));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(sharer), picture);
}

}  // namespace

TEST_F(BitmapIterator, WritingSharedTilesLeavesTheirOtherOwnerAlone) {
  const struct {
    const char* Name;
    int W, H;
    TRect Rect;
  } cases[] = {
      {"whole bitmap, partial tiles at the right and bottom", 300, 150, {0, 0, 300, 150}},
      {"rectangle off the tile grid", 300, 150, {10, 5, 290, 140}},
      {"rectangle on the tile grid", 256, 192, {64, 64, 256, 192}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectSharerKept(Src, TZTKParallelMode::SingleThreaded, c.W, c.H, c.Rect);
  }
}

using BitmapIteratorThreads = BitmapIterator;

TEST_F(BitmapIteratorThreads, ManyBlocksWriteSharedTilesAtOnce) {
  ExpectSharerKept(Src, TZTKParallelMode::MultiThreaded, 1000, 700, {3, 1, 1000, 699});
}
