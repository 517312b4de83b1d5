/*
 * Exercises TZTKBitmapHelper by writing colours, rectangles and lines into a TZTKBitmap and
 * comparing the raw bytes read back. The helper works on the bitmap it is given, so several
 * helpers made for one bitmap see the same pixels. Clear writes only when the colour type matches
 * the bitmap's format, while FillRect converts between colour kinds of equal depth. ReadAll and
 * Pixel fetch the results as plain bytes, with 16-bit channels low byte first.
 */
#include "engine/ZTK.BitmapHelper.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

class BitmapHelper : public TEngineTest {};

// Rows come back tightly packed, so the buffer holds width * height * Bpp bytes. The first factor
// is widened to size_t so that the product isn't computed in 32 bits.
std::vector<uint8_t> ReadAll(TZTKBitmap& bitmap) {
  std::vector<uint8_t> bytes(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

std::vector<uint8_t> Repeat(const std::vector<uint8_t>& pixel, std::size_t count) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i < count; ++i) {
    bytes.insert(bytes.end(), pixel.begin(), pixel.end());
  }
  return bytes;
}

// A coordinate outside the bitmap is recorded as a failure here, but the calling test carries on
// with whatever the buffer holds.
std::vector<uint8_t> Pixel(TZTKBitmap& bitmap, int32_t x, int32_t y) {
  std::vector<uint8_t> pixel(std::size_t(bitmap.Bpp()));
  EXPECT_TRUE(TZTKBitmapHelper(bitmap).GetPixel(x, y, pixel.data()));
  return pixel;
}

}  // namespace

TEST_F(BitmapHelper, SetFillColorWidensEightBitColours) {
  TZTKBitmap bitmap;
  TZTKBitmapHelper helper(bitmap);
  helper.SetFillColor(TColorRGB8{1, 128, 255});
  // Eight-bit channels are scaled from 0..255 to 0..32768: 128 * 32768 / 255 = 16448.25 is stored
  // as 16448, and 255 becomes 32768. A colour without alpha gets full alpha, 32768.
  EXPECT_EQ(bitmap.FillColor(), (TColorRGBA16{Channel8To16[1], 16448, 32768, 32768}));
  helper.SetFillColor(TColorRGBA8{0, 255, 0, 128});
  EXPECT_EQ(bitmap.FillColor(), (TColorRGBA16{0, 32768, 0, 16448}));
  helper.SetFillColor(TColorRGBA16{1, 2, 3, 4});
  EXPECT_EQ(bitmap.FillColor(), (TColorRGBA16{1, 2, 3, 4}));
}

TEST_F(BitmapHelper, ClearSetsEveryPixelOfItsOwnFormatOnly) {
  TZTKBitmap bitmap;
  bitmap.SetSize(70, 66, TZTKColorFormat::Gray8);
  int changes = 0;
  // Installed after SetSize, so that only changes made by the helper are counted.
  bitmap.OnChange = [&changes](TZTKCustomMap&) { ++changes; };
  TZTKBitmapHelper helper(bitmap);
  helper.Clear(TColorRGBA8{1, 2, 3, 4});
  // An RGBA8 colour on a Gray8 bitmap is ignored altogether: no pixel is written and no change is
  // notified.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ReadAll(bitmap), std::vector<uint8_t>(70 * 66, 0));
  helper.Clear(TColorGray8(42));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ReadAll(bitmap), std::vector<uint8_t>(70 * 66, 42));
}

TEST_F(BitmapHelper, ClearEveryFormat) {
  // Clear is overloaded on the colour type, so each case carries a captureless lambda that picks
  // its overload, together with the bytes one pixel must then hold.
  struct TCase {
    TZTKColorFormat format;
    void (*clear)(TZTKBitmapHelper&);
    std::vector<uint8_t> pixel;
  };
  const TCase cases[] = {
      {TZTKColorFormat::RGB8, [](TZTKBitmapHelper& h) { h.Clear(TColorRGB8{1, 2, 3}); }, {1, 2, 3}},
      {TZTKColorFormat::RGBA8, [](TZTKBitmapHelper& h) { h.Clear(TColorRGBA8{1, 2, 3, 4}); }, {1, 2, 3, 4}},
      {TZTKColorFormat::Impasto8, [](TZTKBitmapHelper& h) { h.Clear(TColorImp8{5, 6, 7}); }, {5, 6, 7}},
      {TZTKColorFormat::Gray16, [](TZTKBitmapHelper& h) { h.Clear(TColorGray16(0x1234)); }, {0x34, 0x12}},
      {TZTKColorFormat::RGB16, [](TZTKBitmapHelper& h) { h.Clear(TColorRGB16{1, 2, 3}); }, {1, 0, 2, 0, 3, 0}},
      {TZTKColorFormat::RGBA16, [](TZTKBitmapHelper& h) { h.Clear(TColorRGBA16{1, 2, 3, 4}); },
       {1, 0, 2, 0, 3, 0, 4, 0}},
      {TZTKColorFormat::Impasto16, [](TZTKBitmapHelper& h) { h.Clear(TColorImp16{5, 6, 7}); },
       {5, 0, 6, 0, 7, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.format));
    TZTKBitmap bitmap;
    bitmap.SetSize(65, 3, c.format);
    TZTKBitmapHelper helper(bitmap);
    c.clear(helper);
    EXPECT_EQ(ReadAll(bitmap), Repeat(c.pixel, 65 * 3));
  }
}

TEST_F(BitmapHelper, ClearWithFillColorConvertsToTheFormat) {
  TZTKBitmap gray;
  gray.SetSize(5, 5, TZTKColorFormat::Gray8);
  // The gray value comes from the third channel: 16384 * 255 / 32768 = 127.5, rounded to 128. The
  // first two channels would give about 1 and 2, and the zero alpha does not darken the result.
  gray.SetFillColor({100, 200, 16384, 0});
  TZTKBitmapHelper(gray).ClearWithFillColor();
  EXPECT_EQ(ReadAll(gray), std::vector<uint8_t>(25, 128));

  TZTKBitmap rgba;
  rgba.SetSize(5, 5, TZTKColorFormat::RGBA16);
  // Filled with nines first, so that the zeros expected below prove that the default fill colour
  // was really written and are not just left over from a new bitmap.
  TZTKBitmapHelper(rgba).Clear(TColorRGBA16{9, 9, 9, 9});
  TZTKBitmapHelper(rgba).ClearWithFillColor();
  EXPECT_EQ(ReadAll(rgba), std::vector<uint8_t>(25 * 8, 0));
}

TEST_F(BitmapHelper, FillRectConvertsGrayAndImpasto) {
  TZTKBitmap rgba, impasto, wide;
  rgba.SetSize(10, 10, TZTKColorFormat::RGBA8);
  impasto.SetSize(10, 10, TZTKColorFormat::Impasto8);
  wide.SetSize(10, 10, TZTKColorFormat::RGBA16);
  TZTKBitmapHelper(rgba).FillRect(2, 2, 4, 4, TColorGray8(77));
  TZTKBitmapHelper(impasto).FillRect(2, 2, 4, 4, TColorGray8(77));
  TZTKBitmapHelper(wide).FillRect(2, 2, 4, 4, TColorGray8(77));  // 8-bit colour, 16-bit bitmap
  EXPECT_EQ(Pixel(rgba, 3, 3), (std::vector<uint8_t>{77, 77, 77, 255}));
  // Right and bottom are exclusive: the rectangle 2..4 covers columns 2 and 3, so x = 4 stays
  // untouched.
  EXPECT_EQ(Pixel(rgba, 4, 3), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(Pixel(impasto, 2, 2), (std::vector<uint8_t>{77, 77, 77}));
  // Conversion does not cross depths: an 8-bit gray leaves a 16-bit bitmap at zero.
  EXPECT_EQ(Pixel(wide, 3, 3), std::vector<uint8_t>(8, 0));

  TZTKBitmapHelper(impasto).FillRect(0, 0, 1, 1, TColorRGB8{1, 2, 3});
  // Between RGB and impasto the channel order is reversed, so {1, 2, 3} is stored as {3, 2, 1}.
  EXPECT_EQ(Pixel(impasto, 0, 0), (std::vector<uint8_t>{3, 2, 1}));
  TZTKBitmapHelper(wide).FillRect(0, 0, 1, 1, TColorImp16{1, 2, 3});
  // The same reversal in 16 bits, with full alpha added: 32768 is 0x8000, stored as the bytes 0,
  // 128.
  EXPECT_EQ(Pixel(wide, 0, 0), (std::vector<uint8_t>{3, 0, 2, 0, 1, 0, 0, 128}));
}

TEST_F(BitmapHelper, FillRectClippedCutsToTheBitmap) {
  struct TCase {
    const char* name;
    TRect rect;
    int filled;
  };
  // Expected counts are the pixels left after cutting to 20 x 20: the negative corner keeps 0..5
  // on both axes, 5 * 5 = 25, and the covering rectangle keeps 20 * 20 = 400. Empty and inverted
  // rectangles fill nothing.
  const TCase cases[] = {
      {"negative corner", {-10, -10, 5, 5}, 25},
      {"right of the bitmap", {20, 0, 25, 5}, 0},
      {"empty", {5, 5, 5, 9}, 0},
      {"inverted", {9, 9, 5, 5}, 0},
      {"covering", {-100, -100, 100, 100}, 400},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKBitmap bitmap;
    bitmap.SetSize(20, 20, TZTKColorFormat::Gray16);
    TZTKBitmapHelper(bitmap).FillRectClipped(c.rect.Left, c.rect.Top, c.rect.Right, c.rect.Bottom,
                                             TColorGray16(1));
    const std::vector<uint8_t> bytes = ReadAll(bitmap);
    // Gray16(1) is stored as the bytes 1, 0, so the sum of all bytes equals the number of filled
    // pixels.
    EXPECT_EQ(std::accumulate(bytes.begin(), bytes.end(), 0), c.filled);
  }
  TZTKBitmap corner;
  corner.SetSize(20, 20, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(corner).FillRectClipped(-10, -10, 5, 5, TColorGray8(1));
  EXPECT_EQ(Pixel(corner, 4, 4), (std::vector<uint8_t>{1}));
  EXPECT_EQ(Pixel(corner, 5, 4), (std::vector<uint8_t>{0}));
}

TEST_F(BitmapHelper, RectanglesRowsAndColumnsRoundTrip) {
  TZTKBitmap bitmap;
  bitmap.SetSize(150, 90, TZTKColorFormat::RGB8);
  TZTKBitmapHelper helper(bitmap);
  std::vector<uint8_t> rect(80 * 30 * 3);
  // Values run from 1 and wrap after 255, which gives neighbouring pixels different bytes and
  // exposes a shifted row or column.
  std::iota(rect.begin(), rect.end(), uint8_t(1));
  helper.WriteRect(50, 50, 130, 80, rect.data());
  std::vector<uint8_t> back(rect.size());
  helper.ReadRect(50, 50, 130, 80, back.data());
  EXPECT_EQ(back, rect);

  std::vector<uint8_t> row(100 * 3), column(70 * 3);
  helper.ReadHorzLine(40, 60, 100, row.data());
  // The line starts at x = 40, ten pixels left of the rectangle, where the bitmap is still zero.
  EXPECT_EQ(row[0], 0);
  // Pixel 10 of the line is x = 50, the rectangle's left edge, and y = 60 is its row 10. With 80
  // pixels of 3 bytes per row, that is byte 10 * 80 * 3 = 2400.
  EXPECT_EQ(row[10 * 3], rect[10 * 80 * 3]);
  std::iota(column.begin(), column.end(), uint8_t(7));
  helper.WriteVertLine(63, 10, 70, column.data());
  std::vector<uint8_t> readColumn(column.size());
  helper.ReadVertLine(63, 10, 70, readColumn.data());
  EXPECT_EQ(readColumn, column);
  // The column starts at y = 10 and is 70 pixels long, so its last pixel, index 69, lies at y =
  // 79.
  EXPECT_EQ(Pixel(bitmap, 63, 79), (std::vector<uint8_t>{column[69 * 3], column[69 * 3 + 1], column[69 * 3 + 2]}));
}

TEST_F(BitmapHelper, GetPixelOutsideAnswersFalse) {
  TZTKBitmap bitmap;
  bitmap.SetSize(10, 10, TZTKColorFormat::Gray8);
  uint8_t pixel = 9;
  TZTKBitmapHelper helper(bitmap);
  EXPECT_FALSE(helper.GetPixel(10, 0, &pixel));
  EXPECT_FALSE(helper.GetPixel(-1, 0, &pixel));
  // A refused read leaves the caller's buffer as it was.
  EXPECT_EQ(pixel, 9);
  TZTKBitmap empty;
  EXPECT_FALSE(TZTKBitmapHelper(empty).GetPixel(0, 0, &pixel));
}
