#include "engine/ZTK.TransferTiled.h"

#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.Transfer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TransferTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

class TransferTiled : public TEngineTest {};

std::vector<uint8_t> TiledBytes(const TZTKBuffer& buffer) {
  return {buffer.Bits(), buffer.Bits() + buffer.Size()};
}

// The source position of destination position d, one axis mapping [dstStart, dstEnd) onto
// [srcStart, srcEnd), worked out on its own for every pixel.
int64_t ReferenceSource(int64_t d, int64_t dstStart, int64_t dstEnd, int64_t srcStart,
                        int64_t srcEnd, bool truncate) {
  const int64_t dw = dstEnd - dstStart, sw = srcEnd - srcStart;
  if (dw == 1) {
    return (srcStart + srcEnd - 1) / 2;
  }
  const float factor =
      truncate ? float(double(sw) / double(dw)) : float(double(sw - 1) / double(dw - 1));
  const double v = double(srcStart) + double(d - dstStart) * double(factor);
  return int64_t(truncate ? std::trunc(v) : std::nearbyint(v));
}

// What a stretch of a tagged bitmap of size src leaves in a width x height destination that
// was Untouched: pixel by pixel, the tag of its source inside the clip, else Untouched.
std::vector<uint32_t> ReferenceStretch(const TZTKStretchTransferParams& params, TSize src,
                                       int32_t width, int32_t height) {
  const TRect& d = params.DstRect;
  const TRect& s = params.SrcRect;
  std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height), Untouched);
  for (int32_t y = std::max({0, d.Top, params.DstClip.Top});
       y < std::min({height, d.Bottom, params.DstClip.Bottom}); ++y) {
    for (int32_t x = std::max({0, d.Left, params.DstClip.Left});
         x < std::min({width, d.Right, params.DstClip.Right}); ++x) {
      const bool truncate = params.StretchTruncate;
      const int64_t sx = ReferenceSource(x, d.Left, d.Right, s.Left, s.Right, truncate);
      const int64_t sy = ReferenceSource(y, d.Top, d.Bottom, s.Top, s.Bottom, truncate);
      if (sx >= 0 && sx < src.cx && sy >= 0 && sy < src.cy) {
        pixels[std::size_t(y) * width + x] = Tag(int32_t(sx), int32_t(sy));
      }
    }
  }
  return pixels;
}

std::vector<uint32_t> Pixels(const TZTKBuffer& buffer) {
  std::vector<uint32_t> pixels(std::size_t(buffer.Width()) * std::size_t(buffer.Height()));
  std::memcpy(pixels.data(), buffer.Bits(), pixels.size() * 4);
  return pixels;
}

std::vector<uint32_t> Pixels(TZTKBitmap& bitmap) {
  std::vector<uint32_t> pixels(std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()));
  TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), pixels.data());
  return pixels;
}

struct TSizeF {
  double X, Y;
};

// Where two images of the given width first differ, as "x,y", or empty when they are equal.
std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                            int32_t width) {
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (at.first == a.end()) {
    return {};
  }
  const auto i = at.first - a.begin();
  return std::to_string(i % width) + "," + std::to_string(i / width);
}

// An RGBA8 source whose tiles are filled with their pixels' tags only when first locked, and
// which notes the slot of every tile it fills.
class TLazyTaggedSource {
public:
  TLazyTaggedSource(int32_t width, int32_t height)
      : FManager(std::make_shared<TZTKTileManager>(width, height, TZTKColorFormat::RGBA8)) {
    for (int32_t n = 0; n < FManager->NrTiles(); ++n) {
      FSlots[FManager->GetTile(n, {})] = n;
    }
    const int32_t cols = FManager->NrTileCols();
    FManager->SetOnValidateTile([this, cols](TZTKTileManager&, pZTKTile tile, void*) {
      const int32_t n = FSlots.at(tile);
      const int32_t left = n % cols * ZTKTileSize, top = n / cols * ZTKTileSize;
      for (int32_t y = 0; y < tile->Height; ++y) {
        for (int32_t x = 0; x < tile->Width; ++x) {
          const uint32_t tag = Tag(left + x, top + y);
          std::memcpy(tile->Data + (std::size_t(y) * tile->Width + x) * 4, &tag, 4);
        }
      }
      const std::lock_guard<std::mutex> guard(FLock);
      FFilled.insert(n);
    });
    Bitmap = std::make_unique<TZTKBitmap>(FManager);
  }

  std::set<int32_t> Filled() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FFilled;
  }

  std::unique_ptr<TZTKBitmap> Bitmap;

private:
  std::shared_ptr<TZTKTileManager> FManager;
  std::map<pZTKTile, int32_t> FSlots;
  mutable std::mutex FLock;
  std::set<int32_t> FFilled;
};

// The slots of the tiles that hold the source pixels of a reference stretch's result.
std::set<int32_t> SampledTiles(const std::vector<uint32_t>& pixels, int32_t tileCols) {
  std::set<int32_t> tiles;
  for (const uint32_t v : pixels) {
    if (v != Untouched) {
      tiles.insert(int32_t(v >> 16 >> ZTKTileShift) * tileCols + int32_t((v & 0xFFFF) >> ZTKTileShift));
    }
  }
  return tiles;
}

}  // namespace

TEST(StretchClipSize, ReductionsGetSmallerSquares) {
  struct TCase {
    const char* name;
    TRect src, dst;
    TSize expected;
  };
  const TCase cases[] = {
      {"enlarge", {0, 0, 100, 100}, {0, 0, 250, 250}, {128, 128}},
      {"equal", {5, 0, 105, 10}, {0, 0, 100, 3}, {128, 128}},
      {"half", {0, 0, 1000, 10}, {0, 0, 500, 10}, {64, 64}},
      {"tenth rounds 12.8 up", {0, 0, 1000, 1000}, {0, 0, 100, 100}, {13, 13}},
      {"height ignored", {0, 0, 1000, 1}, {0, 0, 100, 5000}, {13, 13}},
      {"at least one", {0, 0, 100000, 10}, {0, 0, 1, 10}, {1, 1}},
      {"empty source", {0, 0, 0, 0}, {0, 0, 10, 10}, {128, 128}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetStretchClipSize(c.src, c.dst), c.expected);
  }
}

TEST_F(TransferTiled, PiecesGiveTheSameResultAsOneTransfer) {
  constexpr TRect FullRange{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  TZTKBitmap src;
  MakeTagged(src, 300, 200);
  struct TCase {
    const char* name;
    TRect dstRect, clip;
    bool truncate;
  };
  const TCase cases[] = {
      {"reduced", {3, 2, 114, 76}, {0, 0, 400, 300}, false},
      {"enlarged", {-50, -20, 730, 500}, {10, 20, 390, 290}, true},
      {"one to one", {40, 30, 340, 230}, {0, 0, 400, 300}, true},
      // A clip far larger than the destination costs no more than the destination.
      {"one to one, full-range clip", {40, 30, 340, 230}, FullRange, true},
      {"reduced, full-range clip", {3, 2, 114, 76}, FullRange, false},
      {"enlarged, clip from far away", {-50, -20, 730, 500}, {INT32_MIN, -7, 390, INT32_MAX}, true},
      {"clip beside the destination", {40, 30, 340, 230}, {400, 0, INT32_MAX, 300}, true},
  };
  for (const TCase& c : cases) {
    for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      SCOPED_TRACE(c.name);
      TZTKStretchTransferParams params{c.dstRect, c.clip, {0, 0, 300, 200}, CopyLine4, c.truncate};
      TZTKBackBuffer whole, pieces;
      MakeUntouched(whole, 400, 300);
      MakeUntouched(pieces, 400, 300);
      TZTKStretchTransferParams once = params;
      ::Transfer(whole, src, once);
      StretchTransferTiled(pieces, src, params, mode);
      EXPECT_EQ(params.DstClip, c.clip);  // the caller's record is left alone
      EXPECT_EQ(TiledBytes(pieces), TiledBytes(whole));
    }
  }
}

// A source wider or higher than the sampling can address, or a scale whose single-precision
// factor puts the last sample past the source's end (over sides of 2^24 pixels and more), is
// refused before anything is written.
TEST_F(TransferTiled, StretchesBeyondTheSamplingReachAreRefused) {
  TZTKBitmap src;
  MakeTagged(src, 30, 20);
  struct TCase {
    TRect dstRect, srcRect;
    bool truncate;
    const char* message;
  };
  const TCase cases[] = {
      {{0, 0, 40, 30}, {INT32_MIN, 0, INT32_MAX, 20}, true,
       "Cannot stretch a source rectangle of 4294967295 x 20 pixels: a side is longer than 2147483647"},
      {{0, 0, 40, 30}, {0, -2, 30, INT32_MAX}, true,
       "Cannot stretch a source rectangle of 30 x 2147483649 pixels: a side is longer than 2147483647"},
      {{0, 0, 33554433, 30}, {0, 0, 3, 20}, true,
       "Cannot stretch a source rectangle of 3 x 20 pixels onto 33554433 x 30 pixels: the scale is too fine to sample"},
      {{0, 0, 40, 100000007}, {0, 0, 30, 5}, true,
       "Cannot stretch a source rectangle of 30 x 5 pixels onto 40 x 100000007 pixels: the scale is too fine to sample"},
      {{-5, 0, 16777212, 30}, {0, 0, INT32_MAX, 20}, false,
       "Cannot stretch a source rectangle of 2147483647 x 20 pixels onto 16777217 x 30 pixels: the scale is too fine "
       "to sample"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    TZTKStretchTransferParams params{c.dstRect, {0, 0, 40, 30}, c.srcRect, CopyLine4, c.truncate};
    TZTKBackBuffer buffer;
    MakeUntouched(buffer, 40, 30);
    const std::vector<uint8_t> before = TiledBytes(buffer);
    EXPECT_EQ(ErrorOf([&] { StretchTransferTiled(buffer, src, params, TZTKParallelMode::MultiThreaded); }),
              QString::fromUtf8(c.message));
    TZTKStretchTransferParams once = params;
    EXPECT_EQ(ErrorOf([&] { ::Transfer(buffer, src, once); }), QString::fromUtf8(c.message));
    EXPECT_EQ(TiledBytes(buffer), before);
  }
  // The widest source that is still sampled, and a destination as long as the third case's
  // whose samples stay within the source.
  TZTKStretchTransferParams widest{{0, 0, 40, 30}, {0, 0, 40, 30}, {-1, 0, INT32_MAX - 1, 20}, CopyLine4};
  TZTKBackBuffer wide;
  MakeUntouched(wide, 40, 30);
  StretchTransferTiled(wide, src, widest, TZTKParallelMode::SingleThreaded);
  TZTKStretchTransferParams fine{{0, 0, 33554432, 30}, {0, 0, 40, 30}, {0, 0, 2, 20}, CopyLine4};
  TZTKBackBuffer buffer;
  MakeUntouched(buffer, 40, 30);
  StretchTransferTiled(buffer, src, fine, TZTKParallelMode::SingleThreaded);
  EXPECT_EQ(At(buffer, 39, 0), Tag(0, 0));
}

TEST_F(TransferTiled, IntoABitmapInParallel) {
  TZTKBitmap src;
  MakeTagged(src, 200, 200);
  TZTKBitmap dst;
  dst.SetSize(300, 300, TZTKColorFormat::RGBA8);
  TZTKStretchTransferParams params{{0, 0, 300, 300}, {0, 0, 300, 300}, {0, 0, 200, 200}, CopyLine4};
  StretchTransferTiled(dst, src, params, TZTKParallelMode::MultiThreaded);
  for (int32_t y = 0; y < 300; y += 7) {
    for (int32_t x = 0; x < 300; x += 11) {
      const double factor = float(200.0 / 300.0);
      const int32_t sx = int32_t(x * factor), sy = int32_t(y * factor);
      ASSERT_EQ(At(dst, x, y), Tag(sx, sy)) << x << "," << y;
    }
  }
}

TEST_F(TransferTiled, EveryScaleMatchesThePixelByPixelReference) {
  // Odd sizes, so that rectangles end inside tiles; the destination is smaller than most
  // stretched rectangles, so that the clip cuts them.
  constexpr int32_t SrcWidth = 331, SrcHeight = 197, Width = 257, Height = 181;
  TZTKBitmap src;
  MakeTagged(src, SrcWidth, SrcHeight);
  const TRect srcRects[] = {{13, 9, 314, 190}, {-21, -6, 340, 203}};
  // Equal scales on both axes, and a width reduced while the height is enlarged and back.
  const TSizeF scales[] = {{0.1, 0.1}, {0.33, 0.33}, {0.5, 0.5}, {1, 1},
                           {2.5, 2.5}, {8, 8},       {0.1, 2.5}, {2.5, 0.33}};
  for (const TSizeF& scale : scales) {
    for (const TRect& s : srcRects) {
      for (const bool truncate : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale.X << " x " << scale.Y << ", source "
                                          << s.Left << "," << s.Top << ", truncate " << truncate);
        const TRect dstRect{-5, 3, -5 + int32_t(std::lround(s.Width() * scale.X)),
                            3 + int32_t(std::lround(s.Height() * scale.Y))};
        const TZTKStretchTransferParams params{dstRect, {2, 1, 250, 170}, s, CopyLine4, truncate};
        const std::vector<uint32_t> expected =
            ReferenceStretch(params, {SrcWidth, SrcHeight}, Width, Height);
        for (TZTKParallelMode mode :
             {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
          TZTKBackBuffer buffer;
          MakeUntouched(buffer, Width, Height);
          StretchTransferTiled(buffer, src, params, mode);
          ASSERT_EQ(FirstDifference(Pixels(buffer), expected, Width), "") << int(mode);
        }
        TZTKBitmap bitmap;
        bitmap.SetSize(Width, Height, TZTKColorFormat::RGBA8);
        TZTKBitmapHelper(bitmap).Clear(TColorRGBA8{0xFF, 0xFF, 0xFF, 0xFF});
        StretchTransferTiled(bitmap, src, params, TZTKParallelMode::MultiThreaded);
        ASSERT_EQ(FirstDifference(Pixels(bitmap), expected, Width), "");
      }
    }
  }
}

// A strong reduction reads its samples in place and locks only the tiles that hold them, not
// the tiles between; its pixels stay those of the reference. Sources that end inside a tile,
// rounding that samples the last (partial) tile column and row, a one-pixel destination side,
// and a clip that cuts the destination.
TEST_F(TransferTiled, AStrongReductionLocksOnlyTheTilesUnderItsSamples) {
  struct TCase {
    const char* name;
    TSize src;
    TRect srcRect, dstRect, clip;
    bool truncate;
  };
  const TCase cases[] = {
      {"thumbnail, truncated", {1000, 700}, {0, 0, 1000, 700}, {0, 0, 23, 17}, {0, 0, 40, 40}, true},
      {"thumbnail, rounded to the edge tiles", {1000, 700}, {0, 0, 1000, 700}, {0, 0, 23, 17}, {0, 0, 40, 40}, false},
      {"part of the source, placed off the corner", {1000, 700}, {130, 70, 990, 650}, {3, 2, 40, 30}, {0, 0, 40, 40},
       false},
      {"clip cutting the destination", {1000, 700}, {0, 0, 1000, 700}, {0, 0, 31, 22}, {5, 4, 20, 15}, true},
      {"tile-sized source", {640, 384}, {0, 0, 640, 384}, {0, 0, 9, 6}, {0, 0, 40, 40}, false},
      {"one column, one row", {1000, 700}, {0, 0, 1000, 700}, {0, 0, 1, 1}, {0, 0, 40, 40}, true},
      {"narrow source of one tile column", {50, 700}, {0, 0, 50, 700}, {0, 0, 5, 9}, {0, 0, 40, 40}, true},
  };
  constexpr int32_t Width = 40, Height = 40;
  for (const TCase& c : cases) {
    for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", mode " << int(mode));
      TLazyTaggedSource src(c.src.cx, c.src.cy);
      const TZTKStretchTransferParams params{c.dstRect, c.clip, c.srcRect, CopyLine4, c.truncate};
      ASSERT_TRUE(IsStrongReduction(params));
      const std::vector<uint32_t> expected = ReferenceStretch(params, c.src, Width, Height);
      TZTKBackBuffer buffer;
      MakeUntouched(buffer, Width, Height);
      StretchTransferTiled(buffer, *src.Bitmap, params, mode);
      EXPECT_EQ(FirstDifference(Pixels(buffer), expected, Width), "");
      EXPECT_EQ(src.Filled(), SampledTiles(expected, src.Bitmap->TileManager()->NrTileCols()));
    }
  }
}

// A tagged source of the given size whose slots of the given parity (slot number modulo 2)
// share the tagged tiles and whose other slots stay empty, as a recorded copy keeps only the
// tiles it took.
class TSparseTaggedSource {
public:
  TSparseTaggedSource(TSize size, int32_t keptParity)
      : FManager(std::make_shared<TZTKTileManager>(size.cx, size.cy, TZTKColorFormat::RGBA8, TZTKTileSlots::Empty)) {
    TZTKBitmap tagged;
    MakeTagged(tagged, size.cx, size.cy);
    for (int32_t n = keptParity; n < FManager->NrTiles(); n += 2) {
      const TZTKTileLock lock(*tagged.TileManager(), n, {TZTKGetTileOption::Read});
      FManager->MapTile(n, lock.Tile());
      FKept.insert(n);
    }
    Bitmap = std::make_unique<TZTKBitmap>(FManager);
  }

  // The reference result with the samples of empty slots read as transparent black.
  std::vector<uint32_t> Expected(std::vector<uint32_t> reference) const {
    for (uint32_t& v : reference) {
      if (v != Untouched) {
        const int32_t slot =
            int32_t(v >> 16 >> ZTKTileShift) * FManager->NrTileCols() + int32_t((v & 0xFFFF) >> ZTKTileShift);
        v = FKept.count(slot) != 0 ? v : 0;
      }
    }
    return reference;
  }

  // The slots that were left empty and still hold no tile.
  void ExpectEmptySlotsKeptEmpty() const {
    for (int32_t n = 0; n < FManager->NrTiles(); ++n) {
      if (FKept.count(n) == 0) {
        EXPECT_EQ(FManager->GetTile(n, {}), nullptr) << n;
      }
    }
  }

  std::unique_ptr<TZTKBitmap> Bitmap;

private:
  std::shared_ptr<TZTKTileManager> FManager;
  std::set<int32_t> FKept;
};

// A strong reduction of a source whose slots are partly empty (as a recorded copy keeps only
// the tiles it took): samples in a slot without a tile read as transparent black, the others
// as their tags, on both thread modes; the empty slots are not filled.
TEST_F(TransferTiled, AStrongReductionReadsEmptySlotsAsTransparent) {
  struct TCase {
    const char* name;
    TSize src;
    TRect dstRect;
    bool truncate;
  };
  const TCase cases[] = {
      {"thumbnail of odd size", {1000, 701}, {0, 0, 23, 17}, true},
      {"rounded onto the partial edge tiles", {1000, 701}, {0, 0, 23, 17}, false},
      {"one column, one row", {333, 333}, {0, 0, 1, 1}, true},
  };
  constexpr int32_t Width = 40, Height = 40;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TSparseTaggedSource src(c.src, 0);
    const TZTKStretchTransferParams params{c.dstRect, {0, 0, Width, Height}, {0, 0, c.src.cx, c.src.cy}, CopyLine4,
                                           c.truncate};
    ASSERT_TRUE(IsStrongReduction(params));
    const std::vector<uint32_t> expected = src.Expected(ReferenceStretch(params, c.src, Width, Height));
    for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      TZTKBackBuffer buffer;
      MakeUntouched(buffer, Width, Height);
      StretchTransferTiled(buffer, *src.Bitmap, params, mode);
      EXPECT_EQ(FirstDifference(Pixels(buffer), expected, Width), "") << int(mode);
    }
    src.ExpectEmptySlotsKeptEmpty();
  }
}

// A large source whose slots share two tagged tiles: slot n holds the first when n is a
// multiple of three, else the second, so that a sample read from a wrong slot, a wrong row
// or a wrong column of a tile shows. Costs two tiles of memory whatever its size.
class TTwoTileSource {
public:
  explicit TTwoTileSource(TSize size)
      : FManager(std::make_shared<TZTKTileManager>(size.cx, size.cy, TZTKColorFormat::RGBA8, TZTKTileSlots::Empty)) {
    for (uint32_t t = 0; t < 2; ++t) {
      FTiles[t].SetSize(ZTKTileSize, ZTKTileSize, TZTKColorFormat::RGBA8);
      std::vector<uint32_t> tags;
      for (int32_t y = 0; y < ZTKTileSize; ++y) {
        for (int32_t x = 0; x < ZTKTileSize; ++x) {
          tags.push_back(TileTag(t, x, y));
        }
      }
      TZTKBitmapHelper(FTiles[t]).WriteRect(0, 0, ZTKTileSize, ZTKTileSize, tags.data());
    }
    for (uint32_t t = 0; t < 2; ++t) {
      const TZTKTileLock lock(*FTiles[t].TileManager(), 0, {TZTKGetTileOption::Read});
      for (int32_t n = 0; n < FManager->NrTiles(); ++n) {
        if ((n % 3 == 0) == (t == 0)) {
          FManager->MapTile(n, lock.Tile());
        }
      }
    }
    Bitmap = std::make_unique<TZTKBitmap>(FManager);
  }

  // What the stretch of a reference result of a tagged source of this size reads here.
  std::vector<uint32_t> Expected(std::vector<uint32_t> reference) const {
    for (uint32_t& v : reference) {
      if (v != Untouched) {
        const int32_t x = int32_t(v & 0xFFFF), y = int32_t(v >> 16);
        const int32_t slot = (y >> ZTKTileShift) * FManager->NrTileCols() + (x >> ZTKTileShift);
        v = TileTag(slot % 3 == 0 ? 0 : 1, x & (ZTKTileSize - 1), y & (ZTKTileSize - 1));
      }
    }
    return reference;
  }

  std::unique_ptr<TZTKBitmap> Bitmap;

private:
  static uint32_t TileTag(uint32_t tile, int32_t x, int32_t y) { return Tag(x, y) | (tile + 1) << 28; }

  TZTKBitmap FTiles[2];
  std::shared_ptr<TZTKTileManager> FManager;
};

// On one thread a reduction of a source of thousands of tiles goes in bands of tile rows and
// strips of tile columns; every sample still comes from its own slot, row and column, on both
// thread modes, into a back buffer and into a tiled bitmap.
TEST_F(TransferTiled, AStrongReductionOfThousandsOfTilesSamplesEveryOne) {
  constexpr TSize Source{8192, 4100};
  const TTwoTileSource src(Source);
  struct TCase {
    const char* name;
    TRect dstRect, clip;
    bool truncate;
  };
  const TCase cases[] = {
      {"a tenth, truncated", {0, 0, 819, 410}, {0, 0, 900, 500}, true},
      {"an eighth, rounded, placed off the corner", {-3, 5, 1021, 518}, {0, 0, 900, 500}, false},
      {"three tenths, clipped", {-100, -50, 2357, 1180}, {7, 3, 900, 500}, true},
  };
  constexpr int32_t Width = 900, Height = 500;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TZTKStretchTransferParams params{c.dstRect, c.clip, {0, 0, Source.cx, Source.cy}, CopyLine4, c.truncate};
    ASSERT_TRUE(IsStrongReduction(params));
    const std::vector<uint32_t> expected = src.Expected(ReferenceStretch(params, Source, Width, Height));
    for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      TZTKBackBuffer buffer;
      MakeUntouched(buffer, Width, Height);
      StretchTransferTiled(buffer, *src.Bitmap, params, mode);
      EXPECT_EQ(FirstDifference(Pixels(buffer), expected, Width), "") << int(mode);
    }
    TZTKBitmap bitmap;
    bitmap.SetSize(Width, Height, TZTKColorFormat::RGBA8);
    TZTKBitmapHelper(bitmap).Clear(TColorRGBA8{0xFF, 0xFF, 0xFF, 0xFF});
    StretchTransferTiled(bitmap, *src.Bitmap, params, TZTKParallelMode::SingleThreaded);
    EXPECT_EQ(FirstDifference(Pixels(bitmap), expected, Width), "");
  }
}

// The same for the stretches that copy the source block around their samples (a mild
// reduction, an enlargement), into a back buffer and into a tiled bitmap: the pixels of a
// slot without a tile read as transparent black, never as whatever the block held, and no
// tile is made for them. Odd sizes, partial edge tiles, a one-pixel result from a source of
// no tile at all.
TEST_F(TransferTiled, AMildReductionReadsEmptySlotsAsTransparent) {
  struct TCase {
    const char* name;
    TSize src;
    TRect dstRect;
    bool truncate;
    int32_t keptParity;
  };
  const TCase cases[] = {
      {"mild reduction of odd size", {1000, 701}, {0, 0, 613, 431}, true, 0},
      {"rounded onto the partial edge tiles", {1000, 701}, {0, 0, 613, 431}, false, 1},
      {"exactly half, off the corner", {259, 131}, {3, 2, 133, 68}, false, 0},
      {"enlargement", {130, 70}, {0, 0, 301, 163}, true, 1},
      {"one pixel of an empty source", {2, 2}, {0, 0, 1, 1}, true, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t width = c.dstRect.Right + 3, height = c.dstRect.Bottom + 3;
    const TSparseTaggedSource src(c.src, c.keptParity);
    const TZTKStretchTransferParams params{c.dstRect, {0, 0, width, height}, {0, 0, c.src.cx, c.src.cy}, CopyLine4,
                                           c.truncate};
    ASSERT_FALSE(IsStrongReduction(params));
    ASSERT_FALSE(IsOneToOne(params));
    const std::vector<uint32_t> expected = src.Expected(ReferenceStretch(params, c.src, width, height));
    for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      SCOPED_TRACE(int(mode));
      TZTKBackBuffer buffer;
      MakeUntouched(buffer, width, height);
      StretchTransferTiled(buffer, *src.Bitmap, params, mode);
      EXPECT_EQ(FirstDifference(Pixels(buffer), expected, width), "");
      TZTKBitmap bitmap;
      bitmap.SetSize(width, height, TZTKColorFormat::RGBA8);
      TZTKBitmapHelper(bitmap).Clear(TColorRGBA8{0xFF, 0xFF, 0xFF, 0xFF});
      StretchTransferTiled(bitmap, *src.Bitmap, params, mode);
      EXPECT_EQ(FirstDifference(Pixels(bitmap), expected, width), "");
    }
    src.ExpectEmptySlotsKeptEmpty();
  }
}

// The preparation sees every pixel of the clip's part of DstRect on the buffer once, and no
// other, whether the pieces go one by one or, for a strong reduction, in groups.
TEST_F(TransferTiled, ThePreparationCoversTheClipOnceBeforeEachPiece) {
  TZTKBitmap src;
  MakeTagged(src, 700, 500);
  struct TCase {
    const char* name;
    TRect dstRect;
  };
  const TCase cases[] = {{"enlarged", {-40, 10, 1360, 1010}}, {"one to one", {30, -20, 730, 480}},
                         {"strongly reduced", {15, 25, 85, 75}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKBackBuffer dst;
    MakeUntouched(dst, 400, 300);
    const TZTKStretchTransferParams params{c.dstRect, {-10, 5, 390, 320}, {0, 0, 700, 500},
                                           [](const void*, void*, uint32_t, uint16_t, const TZTKImpastoLight*) {}};
    std::mutex guard;
    std::map<std::pair<int32_t, int32_t>, int> seen;
    StretchTransferTiled(dst, src, params, TZTKParallelMode::MultiThreaded, [&](const TRect& part) {
      const std::lock_guard lock(guard);
      for (int32_t y = part.Top; y < part.Bottom; ++y)
        for (int32_t x = part.Left; x < part.Right; ++x) ++seen[{x, y}];
    });
    const TRect expected = IntersectRect(IntersectRect(params.DstClip, dst.BoundsRect()), c.dstRect);
    EXPECT_EQ(seen.size(), std::size_t(expected.Width()) * std::size_t(expected.Height()));
    for (const auto& [at, count] : seen) {
      ASSERT_EQ(count, 1) << at.first << ", " << at.second;
      ASSERT_TRUE(at.first >= expected.Left && at.first < expected.Right && at.second >= expected.Top &&
                  at.second < expected.Bottom)
          << at.first << ", " << at.second;
    }
  }
}
