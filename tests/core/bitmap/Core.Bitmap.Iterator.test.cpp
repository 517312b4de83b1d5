#include "core/bitmap/Core.Bitmap.Iterator.h"

#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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

// The picture with InvertStamped applied over rect as the iterator's blocks cut it, as far
// as rect lies on the picture.
std::vector<TColorRGBA8> Walked(std::vector<TColorRGBA8> pixels, int w, const TRect& rect) {
  const int h = int(pixels.size()) / w;
  for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, h); ++y)
    for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, w); ++x) {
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

// Walks of a bitmap of W x H pixels over Rect.
const struct TWalkCase {
  const char* Name;
  int W, H;
  TRect Rect;
} WalkCases[] = {
    {"whole bitmap, partial tiles at the right and bottom", 300, 150, {0, 0, 300, 150}},
    {"rectangle off the tile grid", 300, 150, {10, 5, 290, 140}},
    {"rectangle on the tile grid", 256, 192, {64, 64, 256, 192}},
    {"rectangle past the bitmap's edges", 200, 100, {-30, -7, 230, 120}},
};

}  // namespace

TEST_F(BitmapIterator, WritingSharedTilesLeavesTheirOtherOwnerAlone) {
  for (const TWalkCase& c : WalkCases) {
    SCOPED_TRACE(c.Name);
    ExpectSharerKept(Src, TZTKParallelMode::SingleThreaded, c.W, c.H, c.Rect);
  }
}

namespace {

// Makes the tiles of the block the walk holds another bitmap's too, from the procedure of
// that block.
using TShareTiles = std::function<void(TZTKBitmap& src, TZTKBitmap& other, const TRect& block)>;

void MapAllTiles(TZTKBitmap& src, TZTKBitmap& other, const TRect&) {
  other.SetSize(src.Width(), src.Height(), src.ColorFormat());
  other.TileManager()->MapTiles(*src.TileManager(), 0, 0, src.Width(), src.Height(), false);
}

const struct TShareCase {
  const char* Name;
  TShareTiles Share;
} ShareCases[] = {
    {"tiles mapped into another bitmap", MapAllTiles},
    {"the bitmap copied", [](TZTKBitmap& src, TZTKBitmap& other, const TRect&) { other.Assign(&src); }},
    {"tiles mapped, then a pixel of the block written, which gives the bitmap a new tile",
     [](TZTKBitmap& src, TZTKBitmap& other, const TRect& block) {
       MapAllTiles(src, other, block);
       const TColorRGBA8 pixel{1, 2, 3, 4};
       TZTKBitmapHelper(src).WriteRect(block.Left, block.Top, block.Left + 1, block.Top + 1, &pixel);
     }},
};

}  // namespace

// Reading and writing the same tiles: every block's pixels come from its place and go back
// there, at the bitmap's edges and off the tile grid too.
TEST_F(BitmapIterator, WalksInPlaceBlockByBlock) {
  for (const TWalkCase& c : WalkCases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TColorRGBA8> picture = Picture(c.W, c.H);
    FillBitmap(Src, c.W, c.H, TZTKColorFormat::RGBA8, picture);
    EXPECT_TRUE(TBitmapIterator::Process(Src, Src, c.Rect, TZTKParallelMode::SingleThreaded, {M::Read, M::Write},
                                         InvertStamped));
    EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), Walked(picture, c.W, c.Rect));
  }
}

// A procedure that gives the tiles of its own block another owner: the block's result still
// reaches the bitmap, and the other owner keeps the pixels it was given; in the plain pass and
// in the pass through a mask.
TEST_F(BitmapIterator, TilesSharedByTheProcedureKeepTheirOtherOwnersPixels) {
  const int w = 300, h = 150;
  const TRect rect{0, 0, w, h};
  const std::vector<TColorRGBA8> picture = Picture(w, h);
  MakeMask(w, h, 255);
  for (const bool masked : {false, true}) {
    for (const TShareCase& c : ShareCases) {
      SCOPED_TRACE(std::string(c.Name) + (masked ? ", through a mask" : ""));
      FillBitmap(Src, w, h, TZTKColorFormat::RGBA8, picture);
      TZTKBitmap other;
      bool shared = false;
      const auto proc = [&](const TRect& r, TZTKBuffer& b) {
        if (!shared) c.Share(Src, other, r);
        shared = true;
        InvertStamped(r, b);
      };
      const auto mode = TZTKParallelMode::SingleThreaded;
      EXPECT_TRUE(masked ? TBitmapIterator::Process(Src, Src, Mask, rect, rect, mode, {M::Read, M::Write},
                                                    TMerge::None, {}, proc)
                         : TBitmapIterator::Process(Src, Src, rect, mode, {M::Read, M::Write}, proc));
      EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), Walked(picture, w, rect));
      EXPECT_EQ(BitmapValues<TColorRGBA8>(other), picture);
    }
  }
}

using BitmapIteratorThreads = BitmapIterator;

TEST_F(BitmapIteratorThreads, ManyBlocksWalkInPlaceAtOnce) {
  const int w = 1000, h = 700;
  const TRect rect{3, 1, 1000, 699};
  const std::vector<TColorRGBA8> picture = Picture(w, h);
  FillBitmap(Src, w, h, TZTKColorFormat::RGBA8, picture);
  EXPECT_TRUE(
      TBitmapIterator::Process(Src, Src, rect, TZTKParallelMode::MultiThreaded, {M::Read, M::Write}, InvertStamped));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), Walked(picture, w, rect));
}

// One block's procedure shares every tile while other blocks are held: each block still
// reaches the bitmap, and every pixel of the other owner is the picture's or the walk's, as
// its block was written before or after the share.
TEST_F(BitmapIteratorThreads, TilesSharedWhileBlocksAreHeld) {
  const int w = 1000, h = 700;
  const std::vector<TColorRGBA8> picture = Picture(w, h);
  const std::vector<TColorRGBA8> walked = Walked(picture, w, {0, 0, w, h});
  for (const TShareCase& c : ShareCases) {
    SCOPED_TRACE(c.Name);
    FillBitmap(Src, w, h, TZTKColorFormat::RGBA8, picture);
    TZTKBitmap other;
    std::atomic<int> blocks{0};
    EXPECT_TRUE(TBitmapIterator::Process(Src, Src, {0, 0, w, h}, TZTKParallelMode::MultiThreaded,
                                         {M::Read, M::Write}, [&](const TRect& r, TZTKBuffer& b) {
                                           if (blocks.fetch_add(1) == 20) c.Share(Src, other, r);
                                           InvertStamped(r, b);
                                         }));
    EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), walked);
    const std::vector<TColorRGBA8> kept = BitmapValues<TColorRGBA8>(other);
    int stray = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) stray += !(kept[i] == picture[i]) && !(kept[i] == walked[i]);
    EXPECT_EQ(stray, 0);
  }
}

TEST_F(BitmapIteratorThreads, ManyBlocksWriteSharedTilesAtOnce) {
  ExpectSharerKept(Src, TZTKParallelMode::MultiThreaded, 1000, 700, {3, 1, 1000, 699});
}

// Copies of the bitmap taken over and over while a walk off the tile grid writes blocks that
// share their edge tiles: each block's result still reaches the bitmap. A copy made while one
// block writes an edge tile makes the tile shared, and the next block writing into it copies it
// for itself; the first block's pixels must not be left behind in the copy's tile.
TEST_F(BitmapIteratorThreads, CopiesTakenWhileBlocksWriteSharedEdgeTilesLoseNoPixels) {
  const int w = 1000, h = 700;
  const TRect rect{30, 45, 990, 690};
  const std::vector<TColorRGBA8> picture = Picture(w, h);
  const std::vector<TColorRGBA8> walked = Walked(picture, w, rect);
  for (const bool masked : {false, true}) {
    SCOPED_TRACE(masked ? "through a mask" : "plain");
    if (masked) MakeMask(w, h, 255);
    for (int round = 0; round < 20; ++round) {
      FillBitmap(Src, w, h, TZTKColorFormat::RGBA8, picture);
      // As an undo record does, another bitmap holds every tile before the walk.
      TZTKBitmap before;
      before.Assign(&Src);
      std::atomic<bool> done{false};
      std::thread copier([&] {
        while (!done.load(std::memory_order_acquire)) {
          TZTKBitmap copy;
          copy.Assign(&Src);
        }
      });
      const auto mode = TZTKParallelMode::MultiThreaded;
      const bool walkedOk = masked ? TBitmapIterator::Process(Src, Src, Mask, rect, rect, mode, {M::Read, M::Write},
                                                              TMerge::None, {}, InvertStamped)
                                   : TBitmapIterator::Process(Src, Src, rect, mode, {M::Read, M::Write}, InvertStamped);
      done.store(true, std::memory_order_release);
      copier.join();
      ASSERT_TRUE(walkedOk);
      ASSERT_EQ(BitmapValues<TColorRGBA8>(Src), walked) << "round " << round;
      ASSERT_EQ(BitmapValues<TColorRGBA8>(before), picture) << "round " << round;
    }
  }
}
