/*
 * Runs the converter on whole bitmaps, in place or into a second one, and on raw buffers, then
 * checks the extender that grows a bitmap by tiles. The bitmap tests fill Bitmap with known
 * pixels, make a change and read the pixels back. A request with nothing to do answers false and
 * logs a line, whereas an unsupported pair of formats raises an exception and leaves the bitmap as
 * it was.
 */
#include "core/bitmap/Core.ColorFormatConverter.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Extender.h"
#include "tests/core/Core.Logging.Installed.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

namespace {

class ColorFormatConverter : public TEngineTest {
protected:
  // Both bitmaps have to be deleted while the engine is still there, so the base class's TearDown
  // runs last.
  void TearDown() override {
    Bitmap.Delete();
    Other.Delete();
    TEngineTest::TearDown();
  }
  TZTKBitmap Bitmap, Other;
};

}  // namespace

TEST_F(ColorFormatConverter, InPlaceFlattensTransparentPixelsOntoTheBackground) {
  FillBitmap(Bitmap, 70, 3, TZTKColorFormat::RGBA8, std::vector<TColorRGBA8>(210, TColorRGBA8{1, 2, 3, 0}));
  TColorFormatConverter converter(&Bitmap);
  EXPECT_TRUE(converter.ChangeFormat(TZTKColorFormat::RGB8));
  EXPECT_EQ(Bitmap.ColorFormat(), TZTKColorFormat::RGB8);
  EXPECT_EQ(BitmapValues<TColorRGB8>(Bitmap), std::vector<TColorRGB8>(210, TColorRGB8{255, 255, 255}));
  EXPECT_EQ(Bitmap.UpdateCount(), 0);
}

TEST_F(ColorFormatConverter, IntoADestinationOfAnotherFormat) {
  FillBitmap(Bitmap, 3, 1, TZTKColorFormat::RGB8, std::vector<TColorRGB8>{{0, 128, 255}, {1, 1, 1}, {2, 2, 2}});
  // The destination's format picks the conversion, but its size does not matter: it starts as 1 x
  // 1 and takes the source's width of 3.
  Other.SetSize(1, 1, TZTKColorFormat::RGB16);
  TColorFormatConverter converter(&Bitmap);
  EXPECT_TRUE(converter.ChangeFormat(Other));
  EXPECT_EQ(Other.Width(), 3);
  EXPECT_EQ(BitmapValues<TColorRGB16>(Other)[0], (TColorRGB16{0, 16448, 32768}));
}

TEST_F(ColorFormatConverter, NothingToDoIsLoggedAndAnswersFalse) {
  TInstalledLog installed;
  std::vector<QString> lines;
  installed.Log().SetOnNewMsg([&](const TLogMsg& m) {
    // Other code may write to the installed log too, so only lines with the converter's prefix are
    // collected.
    if (m.Msg.startsWith(QStringLiteral("{TColorFormatConverter}"))) lines.push_back(m.Msg);
  });
  FillBitmap(Bitmap, 2, 2, TZTKColorFormat::Gray8, std::vector<uint8_t>{1, 2, 3, 4});
  TColorFormatConverter none;
  EXPECT_FALSE(none.ChangeFormat(TZTKColorFormat::RGB8));
  TColorFormatConverter converter(&Bitmap);
  EXPECT_FALSE(converter.ChangeFormat(TZTKColorFormat::Gray8));
  // Gray8 has the layout None, so asking for None is asking for the layout it already has.
  EXPECT_FALSE(converter.ChangeLayout(TColorLayout::None));
  EXPECT_EQ(lines, (std::vector<QString>{"{TColorFormatConverter} Invalid / no source [1]",
                                         "{TColorFormatConverter} Source and new format are the same",
                                         "{TColorFormatConverter} Source and new layout are the same"}));
  EXPECT_EQ(BitmapValues<uint8_t>(Bitmap), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST_F(ColorFormatConverter, RefusedPairsRaiseBeforeAnythingChanges) {
  FillBitmap(Bitmap, 2, 1, TZTKColorFormat::Gray8, std::vector<uint8_t>{5, 6});
  TColorFormatConverter converter(&Bitmap);
  EXPECT_THROW(converter.ChangeFormat(TZTKColorFormat::RGBA8), EBitmapNotImplemented);
  EXPECT_EQ(Bitmap.ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_EQ(BitmapValues<uint8_t>(Bitmap), (std::vector<uint8_t>{5, 6}));
  // The refusal must not leave an update open on the bitmap, which the pixels alone would not
  // show.
  EXPECT_EQ(Bitmap.UpdateCount(), 0);
}

TEST_F(ColorFormatConverter, Buffers) {
  TColorFormatConverter converter;
  const TColorRGBA8 px[2] = {{10, 20, 30, 0}, {10, 20, 30, 255}};
  // A count of 0 gives a null pointer rather than an empty buffer, so callers must test the result
  // before reading it.
  EXPECT_EQ(converter.ChangeFormat(reinterpret_cast<const uint8_t*>(px), 0, TZTKColorFormat::RGBA8,
                                   TZTKColorFormat::RGB8),
            nullptr);
  // The background is a setting of the converter and has to be set before the call. The clear
  // pixel then becomes 7, 8, 9 and the opaque one keeps its colours, which makes 2 * 3 = 6 bytes.
  converter.BackgroundColor = {7, 8, 9};
  const auto out =
      converter.ChangeFormat(reinterpret_cast<const uint8_t*>(px), 2, TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(out.get(), out.get() + 6), (std::vector<uint8_t>{7, 8, 9, 10, 20, 30}));
  uint8_t bgra[4] = {1, 2, 3, 4};
  // Layout changes on a buffer happen in place, unlike format changes, which return a new buffer
  // because the pixel size may differ.
  converter.ChangeLayout(bgra, 1, TColorLayout::BGRA, TColorLayout::RGBA);
  EXPECT_EQ(std::vector<uint8_t>(bgra, bgra + 4), (std::vector<uint8_t>{3, 2, 1, 4}));
}

TEST_F(ColorFormatConverter, InvertKeepsTransparentPixels) {
  // Only alpha 0 protects a pixel. With alpha 9 the colours are inverted in full, 255 - 10 = 245,
  // and the alpha stays.
  FillBitmap(Bitmap, 2, 1, TZTKColorFormat::RGBA8, std::vector<TColorRGBA8>{{10, 20, 30, 0}, {10, 20, 30, 9}});
  TColorFormatConverter converter(&Bitmap);
  EXPECT_TRUE(converter.ChangeLayout(TColorLayout::Invert));
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Bitmap), (std::vector<TColorRGBA8>{{10, 20, 30, 0}, {245, 235, 225, 9}}));
}

TEST_F(ColorFormatConverter, ExtendMovesContentByWholeTiles) {
  std::vector<uint8_t> p(100 * 100);
  // 251 shares no factor with the row length 100 or the tile side 64, so a row or tile that lands
  // in the wrong place shows up as different values.
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i % 251);
  FillBitmap(Bitmap, 100, 100, TZTKColorFormat::Gray8, p);
  EXPECT_EQ(TBitmapExtender::Extend(Bitmap, {0, 0, 0, 0}), (TPoint{0, 0}));
  EXPECT_EQ(Bitmap.Width(), 100);
  // A left margin of 10 costs a whole tile of 64, which is the returned offset of the old content.
  // The width becomes 64 + 100 + 5 = 169, rounded up to 192, while the height has no margin and
  // stays at 100 unrounded.
  EXPECT_EQ(TBitmapExtender::Extend(Bitmap, {10, 0, 5, 0}), (TPoint{64, 0}));
  EXPECT_EQ(Bitmap.Width(), 192);
  EXPECT_EQ(Bitmap.Height(), 100);
  const auto v = BitmapValues<uint8_t>(Bitmap);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(v[y * 192 + 64 + x], p[y * 100 + x]) << x << "," << y;
}

// Margins are pixels to add: a negative one adds nothing and moves nothing, rather than
// placing old tiles outside the new grid.
TEST_F(ColorFormatConverter, ExtendTreatsNegativeMarginsAsNone) {
  struct TCase {
    const char* name;
    TRect margins;
    TPoint offset;
    int32_t width, height;
  };
  // The positive margins still round up to tiles: 100 + 100 = 200 gives 256, and 100 + 30 = 130
  // gives 192. With negative margins only, the size stays at 100 and is not rounded to 128.
  const TCase cases[] = {
      {"all negative", {-64, -10, -5, -1}, {0, 0}, 100, 100},
      {"negative left, positive right", {-64, 0, 100, 0}, {0, 0}, 256, 100},
      {"negative top, positive bottom", {0, -70, 0, 30}, {0, 0}, 100, 192},
  };
  std::vector<uint8_t> p(100 * 100);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i % 251);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Extend changes the bitmap itself, so each case starts from a fresh 100 x 100 one.
    FillBitmap(Bitmap, 100, 100, TZTKColorFormat::Gray8, p);
    EXPECT_EQ(TBitmapExtender::Extend(Bitmap, c.margins), c.offset);
    // The sizes are asserted, not just expected, because the loop below indexes v by c.width and
    // could run past its end if they were wrong.
    ASSERT_EQ(Bitmap.Width(), c.width);
    ASSERT_EQ(Bitmap.Height(), c.height);
    const auto v = BitmapValues<uint8_t>(Bitmap);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) ASSERT_EQ(v[y * c.width + x], p[y * 100 + x]) << x << "," << y;
  }
}
