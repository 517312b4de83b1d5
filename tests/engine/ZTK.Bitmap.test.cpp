/*
 * Tests the tiled bitmap: sizing and refused sizes, the fill colour of new tiles, the alpha scale,
 * tiles shared copy-on-write and the choice of combine functions. Pixels are painted through
 * TZTKBitmapHelper and read back as raw bytes with PixelBytes. Where sharing matters the tests
 * compare tile pointers: equal pointers mean one tile serves both bitmaps, different ones that a
 * side has its own. Counters on OnChange and OnResize show what a call announces.
 */
#include "engine/ZTK.Bitmap.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

class Bitmap : public TEngineTest {};

std::vector<uint8_t> PixelBytes(TZTKBitmap& bitmap, int32_t x, int32_t y) {
  // Filled with 0xEE beforehand, so bytes that GetPixel leaves unwritten stand out in a failed
  // comparison.
  std::vector<uint8_t> pixel(std::size_t(bitmap.Bpp()), 0xEE);
  EXPECT_TRUE(TZTKBitmapHelper(bitmap).GetPixel(x, y, pixel.data()));
  return pixel;
}

// The value's bytes as they lie in memory, for comparison with a raw pixel. T must be trivially
// copyable and have no padding, or the comparison would include undefined bytes.
template <class T>
std::vector<uint8_t> BytesOf(const T& value) {
  std::vector<uint8_t> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

}  // namespace

TEST_F(Bitmap, NewBitmapIsEmptyWithDefaults) {
  TZTKBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  // There is no tile manager before the first SetSize, so code that takes tiles from a new bitmap
  // has to expect null.
  EXPECT_EQ(bitmap.TileManager(), nullptr);
  EXPECT_EQ(bitmap.ColorFormat(), TZTKColorFormat::None);
  EXPECT_EQ(bitmap.BlendMode(), TZTKBlendMode::Blend);
  EXPECT_EQ(bitmap.MasterAlpha(), 255);
  EXPECT_EQ(bitmap.RealAlpha(), 255);
  EXPECT_EQ(bitmap.FillColor(), (TColorRGBA16{0, 0, 0, 0}));
}

// A size no tile manager can take is refused as a buffer's is, and the bitmap keeps its tiles.
TEST_F(Bitmap, NegativeAndOversizedSidesAreRefusedKeepingTheBitmap) {
  struct TCase {
    int32_t width, height;
    const char* message;
  };
  // The limit is tried one past its end (32769) and at the largest int32_t, each negative side on
  // its own. The message repeats the sizes asked for.
  const TCase cases[] = {
      {-5, 10, "Cannot make a map of -5 x 10 pixels: a side is negative"},
      {10, -5, "Cannot make a map of 10 x -5 pixels: a side is negative"},
      {32769, 32769, "Cannot make a map of 32769 x 32769 pixels: a side is longer than 32768"},
      {1, INT32_MAX, "Cannot make a map of 1 x 2147483647 pixels: a side is longer than 32768"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    TZTKBitmap bitmap;
    // The starting size and format differ from those in all the cases, so a refusal that had
    // changed only part of the bitmap would show.
    bitmap.SetSize(7, 5, TZTKColorFormat::Gray8);
    const auto manager = bitmap.TileManager();
    try {
      bitmap.SetSize(c.width, c.height, TZTKColorFormat::RGBA16);
      // Not fatal, so the checks below still tell what became of the bitmap when no error was
      // raised.
      ADD_FAILURE() << "no error raised";
    } catch (const EZTKMapSizeError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
    // The same pointer, not just an equal size: the refusal has to come before the manager is
    // replaced.
    EXPECT_EQ(bitmap.TileManager(), manager);
    EXPECT_EQ(bitmap.BoundsRect(), (TRect{0, 0, 7, 5}));
    EXPECT_EQ(bitmap.ColorFormat(), TZTKColorFormat::Gray8);
  }
}

TEST_F(Bitmap, UnchangedSizeAnswersFalseWithoutEvents) {
  TZTKBitmap bitmap;
  bitmap.SetSize(10, 10, TZTKColorFormat::Gray8);
  int events = 0;
  // Both handlers raise one counter. The same size and format must leave it at 0; one more row
  // must bring it to 2.
  bitmap.OnChange = [&events](TZTKCustomMap&) { ++events; };
  bitmap.OnResize = [&events](TZTKCustomMap&) { ++events; };
  EXPECT_FALSE(bitmap.SetSize(10, 10, TZTKColorFormat::Gray8));
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(bitmap.SetSize(10, 11, TZTKColorFormat::Gray8));
  EXPECT_EQ(events, 2);
}

TEST_F(Bitmap, NewTilesReadAsTheFillColourInEveryFormat) {
  const TColorRGBA16 fill{1000, 20000, 32768, 16384};
  // The fill is given as blue, green, red, alpha with 32768 as full scale. So 32768 becomes 255,
  // and 16384, one half, becomes 128.
  const uint8_t b8 = Channel16To8[1000], g8 = Channel16To8[20000], r8 = 255, a8 = 128;
  struct TCase {
    TZTKColorFormat format;
    std::vector<uint8_t> pixel;
  };
  // The grey formats take the red value alone: 32768 reads as full grey although blue and green
  // are lower. The Impasto formats store red first, the RGB ones blue first.
  const TCase cases[] = {
      {TZTKColorFormat::Gray8, {r8}},
      {TZTKColorFormat::RGB8, {b8, g8, r8}},
      {TZTKColorFormat::RGBA8, {b8, g8, r8, a8}},
      {TZTKColorFormat::Impasto8, {r8, g8, b8}},
      {TZTKColorFormat::Gray16, BytesOf(uint16_t(32768))},
      {TZTKColorFormat::RGB16, BytesOf(TColorRGB16{1000, 20000, 32768})},
      {TZTKColorFormat::RGBA16, BytesOf(fill)},
      {TZTKColorFormat::Impasto16, BytesOf(TColorImp16{32768, 20000, 1000})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.format));
    TZTKBitmap bitmap;
    bitmap.SetFillColor(fill);
    bitmap.SetSize(100, 70, c.format);
    // Nothing has been painted yet. The two corners lie in different tiles, so the fill is checked
    // in the first tile and in the last.
    EXPECT_EQ(PixelBytes(bitmap, 0, 0), c.pixel);
    EXPECT_EQ(PixelBytes(bitmap, 99, 69), c.pixel);
  }
}

TEST_F(Bitmap, FullRedFillReadsFullGray) {
  for (auto [format, expected] : {std::pair{TZTKColorFormat::Gray16, 32768}, {TZTKColorFormat::Gray8, 255}}) {
    TZTKBitmap bitmap;
    // Alpha is 0 here, and grey must still come out full: the red value is taken without being
    // weighted by alpha.
    bitmap.SetFillColor({0, 0, 32768, 0});
    bitmap.SetSize(100, 100, format);
    std::vector<uint8_t> pixels(100 * 100 * std::size_t(bitmap.Bpp()));
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, 100, 100, pixels.data());
    for (std::size_t i = 0; i < 100 * 100; ++i) {
      // A 16-bit value is put together low byte first: 0x00 and 0x80 give 0x80 << 8 = 32768.
      const int value = bitmap.Bpp() == 1 ? pixels[i] : pixels[2 * i] | pixels[2 * i + 1] << 8;
      // Fatal, so a wrong fill reports its first pixel and not ten thousand of them.
      ASSERT_EQ(value, expected) << i;
    }
  }
}

TEST_F(Bitmap, RealAlphaFollowsTheChannelScale) {
  TZTKBitmap wide, narrow;
  wide.SetSize(1, 1, TZTKColorFormat::RGBA16);
  narrow.SetSize(1, 1, TZTKColorFormat::RGBA8);
  wide.SetMasterAlpha(128);
  narrow.SetMasterAlpha(128);
  // The 0 to 255 master alpha is stretched to 0 to 32768 for 16-bit channels: 128 * 32768 / 255 =
  // 16448.25, kept as 16448. With 8-bit channels it stays 128.
  EXPECT_EQ(wide.RealAlpha(), 16448);
  EXPECT_EQ(narrow.RealAlpha(), 128);
  wide.SetMasterAlpha(255);
  EXPECT_EQ(wide.RealAlpha(), 32768);
  EXPECT_EQ(wide.ColorMode(), TZTKColorMode::RGB16);
}

TEST_F(Bitmap, AssignIsACopyOnWriteCopy) {
  TZTKBitmap source;
  source.SetSize(130, 70, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(source).Clear(TColorRGBA8{1, 2, 3, 4});
  source.SetBlendMode(TZTKBlendMode::Multiply);
  // Refreshes the combine functions after the change of mode, so that the comparison of
  // OnLineCombine below is about Multiply.
  source.UpdateBlendMode(TZTKColorFormat::None);
  source.SetMasterAlpha(90);
  source.SetFillColor({5, 5, 5, 5});

  TZTKBitmap copy;
  int changes = 0;
  copy.OnChange = [&changes](TZTKCustomMap&) { ++changes; };
  copy.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(copy.Width(), 130);
  EXPECT_EQ(copy.BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_EQ(copy.OnLineCombine, source.OnLineCombine);
  EXPECT_EQ(copy.RealAlpha(), 90);
  // The fill colour is not taken over: the source has 5s, the copy keeps its default of zeros.
  EXPECT_EQ(copy.FillColor(), (TColorRGBA16{0, 0, 0, 0}));
  // Shared, not copied.
  for (int32_t slot = 0; slot < source.TileManager()->NrTiles(); ++slot) {
    ASSERT_EQ(copy.TileManager()->GetTile(slot, {}), source.TileManager()->GetTile(slot, {}));
  }

  // The rectangle lies within tile 0, so the write gives the copy its own tile 0, while tile 1 is
  // still the one both use.
  TZTKBitmapHelper(copy).FillRect(0, 0, 10, 10, TColorRGBA8{9, 9, 9, 9});
  EXPECT_EQ(PixelBytes(copy, 5, 5), (std::vector<uint8_t>{9, 9, 9, 9}));
  EXPECT_EQ(PixelBytes(source, 5, 5), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_NE(copy.TileManager()->GetTile(0, {}), source.TileManager()->GetTile(0, {}));
  EXPECT_EQ(copy.TileManager()->GetTile(1, {}), source.TileManager()->GetTile(1, {}));
}

TEST_F(Bitmap, AssignFromNilEmptiesAndFromAnotherClassRefuses) {
  TZTKBitmap bitmap;
  bitmap.SetSize(10, 10, TZTKColorFormat::Gray8);
  int changes = 0;
  bitmap.OnChange = [&changes](TZTKCustomMap&) { ++changes; };
  TZTKBuffer buffer;
  // A buffer is a map too, but not one that can be assigned here. The refusal must still close the
  // update it opened, hence the count of 0, and OnChange comes once although the width stays 10.
  EXPECT_THROW(bitmap.Assign(&buffer), EZTKConvertError);
  EXPECT_EQ(bitmap.UpdateCount(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bitmap.Width(), 10);
  // Null is a valid source and means an empty bitmap, with the format back at None.
  bitmap.Assign(nullptr);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.ColorFormat(), TZTKColorFormat::None);
}

TEST_F(Bitmap, MapSharesEqualBitmapsAndWarnsOtherwise) {
  TZTKBitmap a, b, c;
  a.SetSize(70, 70, TZTKColorFormat::RGB8);
  b.SetSize(70, 70, TZTKColorFormat::RGB8);
  c.SetSize(70, 70, TZTKColorFormat::RGBA8);
  b.Map(a);
  // At 70 x 70 there are 2 x 2 tiles, so slot 3 is the last one; its being shared shows that Map
  // goes beyond the first tile.
  EXPECT_EQ(b.TileManager()->GetTile(3, {}), a.TileManager()->GetTile(3, {}));
  // Capturing starts after the matching Map. The mismatch must then log exactly one warning and
  // leave c with its own tiles; it raises no error.
  TLoggerCapture log;
  c.Map(a);
  EXPECT_NE(c.TileManager()->GetTile(3, {}), a.TileManager()->GetTile(3, {}));
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{
                             {TZTKLoggerSeverity::Warning,
                              "TZTKBitmap.Map: Source and destination are not equal in size and/or format"}}));
}

TEST_F(Bitmap, AssignSharesEveryTileFromTheStartAndEachSideWritesItsOwn) {
  TZTKBitmap source;
  source.SetSize(130, 70, TZTKColorFormat::RGBA8);  // 3 x 2 tiles
  TZTKBitmapHelper(source).FillRect(0, 0, 70, 70, TColorRGBA8{1, 2, 3, 4});  // tiles 0, 1, 3, 4

  TZTKBitmap copy;
  // The copy begins with a different size and format and a single tile, so Assign has to replace
  // its manager and let that tile go.
  copy.SetSize(10, 10, TZTKColorFormat::Gray8);
  int changes = 0, resizes = 0;
  copy.OnChange = [&changes](TZTKCustomMap&) { ++changes; };
  copy.OnResize = [&resizes](TZTKCustomMap&) { ++resizes; };
  const TZTKTileCache& cache = *MemoryManager()->Cache();
  // Read before Assign. Assign must remove the one tile and add none, which leaves the count one
  // lower.
  const uint64_t tiles = cache.TileCount() - 1;  // the copy's Gray8 tile goes
  copy.Assign(&source);
  EXPECT_EQ(cache.TileCount(), tiles);
  EXPECT_TRUE(copy.TileManager()->SlotsShared());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(copy.Width(), 130);
  EXPECT_EQ(copy.Height(), 70);
  EXPECT_EQ(copy.ColorFormat(), TZTKColorFormat::RGBA8);
  for (int32_t slot = 0; slot < 6; ++slot) {
    ASSERT_EQ(copy.TileManager()->GetTile(slot, {}), source.TileManager()->GetTile(slot, {})) << slot;
    // One slot table serves both: no tile of the copy's own was made, none referenced twice.
    EXPECT_EQ(source.TileManager()->GetTile(slot, {})->ShareCount(), 1u) << slot;
    // Tiles never painted were filled through the source before they were shared.
    EXPECT_TRUE(source.TileManager()->GetTile(slot, {})->Has(TZTKTileFlag::Valid)) << slot;
  }
  // (129, 0) lies in slot 2, which was never painted and reads as the zero fill; (69, 69) lies in
  // slot 4, inside the painted square.
  EXPECT_EQ(PixelBytes(copy, 129, 0), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(PixelBytes(copy, 69, 69), (std::vector<uint8_t>{1, 2, 3, 4}));

  // Crosses all three tiles of the top row. The source is then checked in slot 1, painted before,
  // and in slot 2, never painted: both must keep their old values.
  TZTKBitmapHelper(copy).FillRect(60, 0, 130, 10, TColorRGBA8{9, 9, 9, 9});
  EXPECT_EQ(PixelBytes(copy, 65, 5), (std::vector<uint8_t>{9, 9, 9, 9}));
  EXPECT_EQ(PixelBytes(source, 65, 5), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(PixelBytes(source, 129, 5), (std::vector<uint8_t>{0, 0, 0, 0}));
  // The other direction: now the source writes, into slots 0 and 3, and the copy must keep the old
  // pixel at (5, 65) in slot 3.
  TZTKBitmapHelper(source).FillRect(0, 60, 10, 70, TColorRGBA8{7, 7, 7, 7});
  EXPECT_EQ(PixelBytes(copy, 5, 65), (std::vector<uint8_t>{1, 2, 3, 4}));

  // Of the same size already, the copy keeps its manager and maps the tiles into it; a later
  // resize makes tiles of its own.
  TZTKTileManager* manager = copy.TileManager();
  copy.Assign(&source);
  EXPECT_EQ(copy.TileManager(), manager);
  EXPECT_EQ(copy.TileManager()->GetTile(0, {}), source.TileManager()->GetTile(0, {}));
  copy.SetSize(20, 20, TZTKColorFormat::RGBA8);
  EXPECT_NE(copy.TileManager()->GetTile(0, {}), nullptr);
  // One reference: after the resize the tile belongs to the copy alone and no longer to the
  // source's set.
  EXPECT_EQ(copy.TileManager()->GetTile(0, {})->ShareCount(), 1u);
}

TEST_F(Bitmap, UpdateBlendModeTakesTheTableEntries) {
  TZTKBitmap bitmap;
  bitmap.SetSize(4, 4, TZTKColorFormat::RGBA16);
  bitmap.SetBlendMode(TZTKBlendMode::Luminance);
  // A named format selects the table entry for that partner, and both function pointers are taken
  // from the same index.
  bitmap.UpdateBlendMode(TZTKColorFormat::RGB8);
  EXPECT_EQ(bitmap.OnLineCombine, LineCombineTable[2306]);
  EXPECT_EQ(bitmap.OnPixelCombine, PixelCombineTable[2306]);
  bitmap.UpdateBlendMode(TZTKColorFormat::None);
  // None stands for the bitmap's own format, so the entry must be the one with RGBA16 on both
  // sides.
  const std::size_t own = CompositeIndex(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16,
                                         TZTKBlendMode::Luminance);
  EXPECT_EQ(bitmap.OnLineCombine, LineCombineTable[own]);
}

TEST_F(Bitmap, AManagerOutlivingItsBitmapStillFillsNewTiles) {
  // Held by pointer so that it can be destroyed while the holder still uses the tile manager.
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetFillColor({0, 0, 32768, 0});
  bitmap->SetSize(100, 100, TZTKColorFormat::Gray8);
  TZTKBitmap holder(bitmap->SharedTileManager());
  EXPECT_EQ(holder.Width(), 100);
  EXPECT_EQ(holder.ColorFormat(), TZTKColorFormat::Gray8);
  bitmap.reset();
  // The test's first read of a pixel comes after the bitmap is gone, so the fill must not depend
  // on it. Full red gives grey 255.
  EXPECT_EQ(PixelBytes(holder, 99, 99), (std::vector<uint8_t>{255}));
}

TEST_F(Bitmap, ResizingDiscardsThePixels) {
  TZTKBitmap bitmap;
  bitmap.SetSize(10, 10, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(bitmap).Clear(TColorGray8(7));
  // The size is the same and just the format changes, yet the 7s are gone: the pixels are not
  // converted, and the new tiles read as the default fill of zeros.
  bitmap.SetSize(10, 10, TZTKColorFormat::RGBA8);
  EXPECT_EQ(PixelBytes(bitmap, 3, 3), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(Bitmap, ARefusedSizeKeepsThePixelsAndAnnouncesNothing) {
  TZTKBitmap bitmap;
  bitmap.SetSize(10, 10, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(bitmap).Clear(TColorGray8(7));
  int events = 0;
  bitmap.OnChange = [&events](TZTKCustomMap&) { ++events; };
  bitmap.OnResize = [&events](TZTKCustomMap&) { ++events; };
  // Only the width is out of range, 40000 against a limit of 32768. The error is caught here by a
  // wider type than the map size error of the earlier test.
  EXPECT_THROW(bitmap.SetSize(40000, 10, TZTKColorFormat::Gray8), EVelmiraError);
  EXPECT_EQ(events, 0);
  // A refusal must not leave an update open, so the count is back at 0.
  EXPECT_EQ(bitmap.UpdateCount(), 0);
  ASSERT_NE(bitmap.TileManager(), nullptr);
  EXPECT_EQ(bitmap.Width(), 10);
  EXPECT_EQ(bitmap.Height(), 10);
  EXPECT_EQ(bitmap.ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_EQ(PixelBytes(bitmap, 3, 3), (std::vector<uint8_t>{7}));
}
