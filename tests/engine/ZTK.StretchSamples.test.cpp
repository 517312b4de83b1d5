#include "engine/ZTK.StretchSamples.h"

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace {

class StretchSamples : public TEngineTest {};
// The cases that run threads, which the thread sanitizer build runs too.
class StretchSamplesThreads : public StretchSamples {};

constexpr uint32_t Ground = 0xFF405060;

// Paints rectangles of seeded colours, some of them translucent, over the bitmap (8 or 16
// bits a channel).
void Scatter(TZTKBitmap& bitmap, uint32_t seed) {
  std::mt19937 random(seed);
  for (int i = 0; i < 40; ++i) {
    const int32_t x = int32_t(random() % uint32_t(bitmap.Width())), y = int32_t(random() % uint32_t(bitmap.Height()));
    const int32_t w = 1 + int32_t(random() % 300), h = 1 + int32_t(random() % 300);
    const TColorRGBA8 color{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random() % 2 ? 255 : random())};
    TZTKBitmapHelper helper(bitmap);
    if (bitmap.ColorFormat() == TZTKColorFormat::RGBA16) {
      const auto wide = [](uint8_t v) { return uint16_t(v * 32768 / 255); };
      helper.FillRectClipped(x, y, x + w, y + h, TColorRGBA16{wide(color.B), wide(color.G), wide(color.R), wide(color.A)});
    } else {
      helper.FillRectClipped(x, y, x + w, y + h, color);
    }
  }
}

void MakeGround(TZTKBackBuffer& buffer, TSize size) {
  buffer.SetSize(size.cx, size.cy, TZTKColorFormat::RGBA8);
  TZTKBufferHelper(buffer).Clear(Ground);
}

std::vector<uint8_t> StretchedBytes(const TZTKBuffer& buffer) {
  return {buffer.Bits(), buffer.Bits() + buffer.Size()};
}

// What the stretch itself leaves in a buffer of size: pixels blended at full opacity.
std::vector<uint8_t> Stretched(const std::shared_ptr<TZTKTileManager>& pixels, TSize size, const TRect& rect) {
  TZTKBackBuffer buffer;
  MakeGround(buffer, size);
  TZTKBitmap source(pixels);
  source.SetBlendMode(TZTKBlendMode::Blend);
  source.SetMasterAlpha(255);
  TZTKStretchTransferParams params;
  params.DstRect = rect;
  params.DstClip = IntersectRect(rect, buffer.BoundsRect());
  params.SrcRect = source.BoundsRect();
  params.CombineCallBack =
      LineCombineTable[CompositeIndex(source.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
  StretchTransferTiled(buffer, source, params, TZTKParallelMode::MultiThreaded);
  return StretchedBytes(buffer);
}

std::vector<uint8_t> Drawn(TZTKStretchSamples& samples, TZTKStretchSamples::TKey key,
                           const std::shared_ptr<TZTKTileManager>& pixels, TSize size, const TRect& rect) {
  TZTKBackBuffer buffer;
  MakeGround(buffer, size);
  samples.Draw(buffer, key, pixels, rect);
  return StretchedBytes(buffer);
}

// A kept sample draws what the stretch draws after every kind of change of the pixels: a
// write, a recorded copy put back (undo), tiles thrown away (they come back in the fill
// colour), another place or buffer size. Thumbnails (strong reductions), a mild reduction, a
// clipped enlargement; odd sizes, 8 and 16 bits, and pixels with empty slots.
TEST_F(StretchSamples, DrawWhatTheStretchDrawsThroughEveryChange) {
  struct TCase {
    const char* name;
    TSize pixels;
    TZTKColorFormat format;
    TSize buffer;
    TRect rect, moved;
  };
  const TCase cases[] = {
      {"thumbnail", {1000, 701}, TZTKColorFormat::RGBA8, {40, 40}, {0, 0, 40, 29}, {3, 5, 30, 24}},
      {"thumbnail, 16 bits", {700, 1000}, TZTKColorFormat::RGBA16, {40, 40}, {5, 0, 33, 40}, {0, 0, 40, 40}},
      {"mild reduction", {1000, 701}, TZTKColorFormat::RGBA8, {800, 600}, {0, 0, 700, 491}, {-50, 20, 650, 511}},
      {"clipped enlargement", {130, 70}, TZTKColorFormat::RGBA8, {300, 200}, {-20, -10, 500, 270}, {1, 1, 299, 199}},
      {"one pixel", {333, 333}, TZTKColorFormat::RGBA8, {4, 4}, {1, 1, 2, 2}, {0, 0, 4, 4}},
      {"opaque background", {4000, 3000}, TZTKColorFormat::RGB8, {40, 40}, {0, 5, 40, 35}, {-7, 0, 33, 30}},
      {"large thumbnail", {4000, 3000}, TZTKColorFormat::RGBA8, {40, 40}, {0, 5, 40, 35}, {1, 1, 39, 29}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKBitmap bitmap;
    bitmap.SetSize(c.pixels.cx, c.pixels.cy, c.format);
    Scatter(bitmap, 7);
    const std::shared_ptr<TZTKTileManager> pixels = bitmap.SharedTileManager();
    TZTKStretchSamples samples;
    const TZTKStretchSamples::TKey key{1, 2};
    const auto check = [&](const char* step, TSize size, const TRect& rect) {
      SCOPED_TRACE(step);
      EXPECT_EQ(Drawn(samples, key, pixels, size, rect), Stretched(pixels, size, rect));
    };
    check("first", c.buffer, c.rect);
    check("again", c.buffer, c.rect);
    EXPECT_EQ(samples.Count(), 1);

    // A write, then the recorded copy of its area put back, as an undo does.
    auto record = std::make_shared<TZTKTileManager>(c.pixels.cx, c.pixels.cy, c.format, TZTKTileSlots::Empty);
    record->MapFilledTiles(*pixels, 0, 0, c.pixels.cx, c.pixels.cy);
    Scatter(bitmap, 8);
    check("written", c.buffer, c.rect);
    pixels->MapRecordedTiles(*record, 0, 0, c.pixels.cx, c.pixels.cy);
    check("put back", c.buffer, c.rect);

    Scatter(bitmap, 9);
    check("written again", c.buffer, c.rect);
    pixels->Invalidate(0, 0, c.pixels.cx, c.pixels.cy);
    check("thrown away", c.buffer, c.rect);

    check("moved", c.buffer, c.moved);
    check("another buffer", {c.buffer.cx + 3, c.buffer.cy - 1}, c.moved);
    EXPECT_EQ(samples.Count(), 1);

    // Every other slot emptied, as a recorded copy keeps only the tiles it took.
    for (int32_t n = 1; n < pixels->NrTiles(); n += 2) {
      pixels->DetachTile(n);
    }
    check("empty slots", c.buffer, c.rect);
  }
}

// Samples belong to their pixels: other pixels under a key get their own, and the samples of
// pixels that are gone are dropped.
TEST_F(StretchSamples, KeepNoSampleOfPixelsThatAreGone) {
  auto make = [](uint32_t seed) {
    TZTKBitmap bitmap;
    bitmap.SetSize(300, 200, TZTKColorFormat::RGBA8);
    Scatter(bitmap, seed);
    return bitmap.SharedTileManager();
  };
  TZTKStretchSamples samples;
  std::shared_ptr<TZTKTileManager> first = make(1), second = make(2);
  const TRect rect{0, 0, 30, 20};
  Drawn(samples, {1, 1}, first, {30, 30}, rect);
  Drawn(samples, {1, 2}, second, {30, 30}, rect);
  EXPECT_EQ(samples.Count(), 2);

  second.reset();
  const std::shared_ptr<TZTKTileManager> third = make(3);
  EXPECT_EQ(Drawn(samples, {1, 3}, third, {30, 30}, rect), Stretched(third, {30, 30}, rect));
  EXPECT_EQ(samples.Count(), 2);

  // The same key, other pixels of the same size and format (a document reopened).
  first.reset();
  const std::shared_ptr<TZTKTileManager> reopened = make(4);
  EXPECT_EQ(Drawn(samples, {1, 1}, reopened, {30, 30}, rect), Stretched(reopened, {30, 30}, rect));
  EXPECT_EQ(samples.Count(), 2);
  samples.Clear();
  EXPECT_EQ(samples.Count(), 0);
}

// Nothing to draw: no pixels, pixels of no size, a rectangle beside the buffer.
TEST_F(StretchSamples, DrawNothingWhereThereIsNothingToDraw) {
  TZTKStretchSamples samples;
  TZTKBitmap bitmap;
  bitmap.SetSize(100, 100, TZTKColorFormat::RGBA8);
  Scatter(bitmap, 5);
  TZTKBackBuffer empty;
  MakeGround(empty, {20, 20});
  const std::vector<uint8_t> ground = StretchedBytes(empty);
  EXPECT_EQ(Drawn(samples, {1, 1}, nullptr, {20, 20}, {0, 0, 20, 20}), ground);
  EXPECT_EQ(Drawn(samples, {1, 1}, bitmap.SharedTileManager(), {20, 20}, {25, 0, 45, 20}), ground);
  EXPECT_EQ(Drawn(samples, {1, 1}, bitmap.SharedTileManager(), {20, 20}, {5, 5, 5, 15}), ground);
  EXPECT_EQ(samples.Count(), 0);
}

// An unchanged source is drawn from its sample: a change made behind the manager's back (a
// tile written through a read lock) does not show until the pixels change in a way the
// manager counts.
TEST_F(StretchSamples, DrawAnUnchangedSourceFromItsSample) {
  TZTKBitmap bitmap;
  bitmap.SetSize(4000, 3000, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(bitmap).Clear(TColorRGBA8{10, 20, 30, 255});
  const std::shared_ptr<TZTKTileManager> pixels = bitmap.SharedTileManager();
  TZTKStretchSamples samples;
  const TRect rect{0, 5, 40, 35};
  const std::vector<uint8_t> first = Drawn(samples, {1, 1}, pixels, {40, 40}, rect);
  ASSERT_EQ(first, Stretched(pixels, {40, 40}, rect));
  for (int32_t n = 0; n < pixels->NrTiles(); ++n) {
    const TZTKTileLock lock(*pixels, n, {TZTKGetTileOption::Read});
    std::memset(lock.Tile()->Data, 0xFF, lock.Tile()->Size);
  }
  EXPECT_EQ(Drawn(samples, {1, 1}, pixels, {40, 40}, rect), first);
  EXPECT_NE(Stretched(pixels, {40, 40}, rect), first);
  // One counted write anywhere, even outside what is sampled, and the hidden change shows.
  { const TZTKTileLock lock(*pixels, 0, {TZTKGetTileOption::Write}); }
  EXPECT_EQ(Drawn(samples, {1, 1}, pixels, {40, 40}, rect), Stretched(pixels, {40, 40}, rect));
}

// A sample holds no tile: the keeper may outlive the pixels, the tile cache and the memory
// manager, and is destroyed after them as a palette may be at the program's end.
TEST(StretchSamplesLifetime, AKeeperOutlivesTheEngine) {
  InitCompositeTables();
  TZTKStretchSamples samples;
  auto engine = std::make_unique<TTestEngine>(64 * MiB);
  {
    TZTKBitmap bitmap;
    bitmap.SetSize(1000, 700, TZTKColorFormat::RGBA8);
    Scatter(bitmap, 3);
    Drawn(samples, {1, 1}, bitmap.SharedTileManager(), {40, 40}, {0, 0, 40, 28});
    Drawn(samples, {1, 2}, bitmap.SharedTileManager(), {30, 30}, {0, 0, 30, 21});
    EXPECT_EQ(samples.Count(), 2);
  }
  engine->ShutDown();
  engine.reset();
  EXPECT_EQ(samples.Count(), 2);
}

// A painting thread writes the pixels dab by dab under the pixels lock while two threads
// draw samples; once it stops, the sample shows its last dab.
TEST_F(StretchSamplesThreads, FollowAPainterOnAnotherThread) {
  TZTKBitmap bitmap;
  bitmap.SetSize(640, 480, TZTKColorFormat::RGBA8);
  Scatter(bitmap, 11);
  const std::shared_ptr<TZTKTileManager> pixels = bitmap.SharedTileManager();
  TZTKStretchSamples samples;
  std::atomic<bool> started{false};
  std::thread painter([&] {
    for (int32_t dab = 0; dab < 300; ++dab) {
      const auto lock = TZTKPixelsLock::Write();
      const int32_t x = dab * 2 % 600, y = dab * 7 % 440;
      TZTKBitmapHelper(bitmap).FillRect(x, y, x + 40, y + 40, TColorRGBA8{uint8_t(dab), uint8_t(255 - dab % 256), 9, 255});
      started = true;
    }
  });
  while (!started) {
    std::this_thread::yield();
  }
  // Another thread draws the same key meanwhile, as the palette's pool draws thumbnails.
  std::thread drawer([&] {
    for (int i = 0; i < 50; ++i) {
      Drawn(samples, {1, 1}, pixels, {40, 40}, {0, 0, 40, 30});
    }
  });
  for (int i = 0; i < 50; ++i) {
    Drawn(samples, {1, 1}, pixels, {40, 40}, {0, 0, 40, 30});
  }
  drawer.join();
  painter.join();
  EXPECT_EQ(Drawn(samples, {1, 1}, pixels, {40, 40}, {0, 0, 40, 30}), Stretched(pixels, {40, 40}, {0, 0, 40, 30}));
}

}  // namespace
