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
