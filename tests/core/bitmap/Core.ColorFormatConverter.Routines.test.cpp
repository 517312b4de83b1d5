/*
 * Checks the routines that convert colour formats and rearrange channels, run on a pixel or two in
 * plain memory without a bitmap. Convert chooses the routine for a pair of formats and runs it on
 * a single pixel, while RefusalText and LayoutRefusal only choose one and hand back the text of
 * the exception. The fixture sets up the composite tables before each test, ahead of any
 * conversion.
 */
#include "core/bitmap/Core.ColorFormatConverter.Routines.h"

#include "core/bitmap/Core.Bitmap.Errors.h"

#include <gtest/gtest.h>

namespace {

using F = TZTKColorFormat;

class ColorFormatRoutines : public testing::Test {
protected:
  void SetUp() override { InitCompositeTables(); }
};

// TSrc and TDst must be the pixel types of s and d. The routine sees raw bytes only, so a type
// that is too small would be read or written past its end.
template <class TDst, class TSrc>
TDst Convert(F s, F d, const TSrc& src, TColorRGB8 background = {255, 255, 255}) {
  TDst out{};
  RunFormatRoutine(ChooseFormatRoutine(s, d), reinterpret_cast<const uint8_t*>(&src), reinterpret_cast<uint8_t*>(&out),
                   1, FullOpacity(s), background);
  return out;
}

// An empty string means that the pair was accepted, since only EBitmapNotImplemented is caught and
// turned into text.
QString RefusalText(F s, F d) {
  try {
    ChooseFormatRoutine(s, d);
  } catch (const EBitmapNotImplemented& e) {
    return e.Message();
  }
  return {};
}

QString LayoutRefusal(TZTKColorMode m, TColorLayout l, TColorLayout n) {
  try {
    ChooseLayoutRoutine(m, l, n);
  } catch (const EBitmapNotImplemented& e) {
    return e.Message();
  }
  return {};
}

}  // namespace

TEST_F(ColorFormatRoutines, TransparentPixelsFlattenOntoTheBackgroundOrWhite) {
  const TColorRGBA8 clear{10, 20, 30, 0};
  EXPECT_EQ((Convert<TColorRGB8>(F::RGBA8, F::RGB8, clear)), (TColorRGB8{255, 255, 255}));
  EXPECT_EQ((Convert<TColorRGB8>(F::RGBA8, F::RGB8, clear, {1, 2, 3})), (TColorRGB8{1, 2, 3}));
  // Gray output ignores the given background: over {1, 2, 3} the clear pixel still turns white.
  EXPECT_EQ((Convert<TColorGray8>(F::RGBA8, F::Gray8, clear, {1, 2, 3})), 255);
  // Full scale is 32768 in 16-bit channels, not 65535: 128 * 32768 / 255 = 16448.25, stored as
  // 16448.
  EXPECT_EQ((Convert<TColorRGB16>(F::RGBA8, F::RGB16, clear, {0, 128, 255})), (TColorRGB16{0, 16448, 32768}));
  EXPECT_EQ((Convert<TColorRGB8>(F::RGBA16, F::RGB8, TColorRGBA16{1, 1, 1, 0}, {7, 8, 9})), (TColorRGB8{7, 8, 9}));
}

TEST_F(ColorFormatRoutines, OpaquePixelsConvertUnchanged) {
  EXPECT_EQ((Convert<TColorRGB8>(F::RGBA8, F::RGB8, TColorRGBA8{10, 20, 30, 255}, {1, 2, 3})), (TColorRGB8{10, 20, 30}));
  EXPECT_EQ((Convert<TColorRGBA8>(F::RGB8, F::RGBA8, TColorRGB8{10, 20, 30})), (TColorRGBA8{10, 20, 30, 255}));
  EXPECT_EQ((Convert<TColorRGB16>(F::RGB8, F::RGB16, TColorRGB8{0, 128, 255})), (TColorRGB16{0, 16448, 32768}));
}

TEST_F(ColorFormatRoutines, RefusedPairsNameTheirOrdinals) {
  EXPECT_EQ(RefusalText(F::Gray8, F::RGBA8), "Unsupported dst format 3 to convert (1)");
  EXPECT_EQ(RefusalText(F::RGB8, F::Gray16), "Unsupported dst format 5 to convert (2)");
  EXPECT_EQ(RefusalText(F::RGB16, F::Gray16), "Unsupported dst format 5 to convert (6)");
  // Equal formats are refused as well, so a caller has to catch that case before it asks for a
  // routine.
  EXPECT_EQ(RefusalText(F::RGBA8, F::RGBA8), "Unsupported dst format 3 to convert (3)");
  EXPECT_EQ(RefusalText(F::None, F::RGB8), "Unsupported src format 0 to convert");
  EXPECT_EQ(RefusalText(static_cast<F>(42), F::RGB8), "Unsupported src format 42 to convert");
}

TEST_F(ColorFormatRoutines, LayoutsAndOpacities) {
  EXPECT_EQ(ColorLayoutOf(F::Impasto16), TColorLayout::BGR);
  EXPECT_EQ(ColorLayoutOf(F::RGBA16), TColorLayout::BGRA);
  EXPECT_EQ(ColorLayoutOf(F::Gray8), TColorLayout::None);
  EXPECT_EQ(FullOpacity(F::Impasto8), 255);
  EXPECT_EQ(FullOpacity(F::Gray16), 32768);
  EXPECT_EQ(FullOpacity(F::None), 0);
}

TEST_F(ColorFormatRoutines, InvertAndSwap) {
  // Inverting gives 32768 - v, which leaves the middle value 16384 as it is.
  uint16_t rgb16[] = {0, 16384, 32768};
  ChooseLayoutRoutine(TZTKColorMode::RGB16, TColorLayout::BGR, TColorLayout::Invert)(
      reinterpret_cast<uint8_t*>(rgb16), 1);
  EXPECT_EQ(std::vector<uint16_t>(rgb16, rgb16 + 3), (std::vector<uint16_t>{32768, 16384, 0}));
  // The first pixel has alpha 0 and is left alone; the second becomes 255 - v in its colours and
  // keeps alpha 40.
  uint8_t rgba[] = {10, 20, 30, 0, 10, 20, 30, 40};
  ChooseLayoutRoutine(TZTKColorMode::RGB8, TColorLayout::BGRA, TColorLayout::Invert)(rgba, 2);
  EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 8), (std::vector<uint8_t>{10, 20, 30, 0, 245, 235, 225, 40}));
  // This works on the bytes the inversion left behind. Swapping the first and third channels,
  // unlike inverting, does touch the transparent pixel.
  ChooseLayoutRoutine(TZTKColorMode::RGB8, TColorLayout::BGRA, TColorLayout::RGBA)(rgba, 2);
  EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 8), (std::vector<uint8_t>{30, 20, 10, 0, 225, 235, 245, 40}));
}

TEST_F(ColorFormatRoutines, RefusedLayouts) {
  using L = TColorLayout;
  using M = TZTKColorMode;
  // The bracketed number is no ordinal here. For refused destinations it goes with the source: 1
  // for RGB8 with BGR, 2 for RGB16 with BGR, 3 for RGB8 with BGRA.
  EXPECT_EQ(LayoutRefusal(M::RGB8, L::BGR, L::RGBA), "Unsupported dst format 4 (1)");
  EXPECT_EQ(LayoutRefusal(M::RGB16, L::BGR, L::RGB), "Unsupported dst format 2 (2)");
  EXPECT_EQ(LayoutRefusal(M::None, L::BGR, L::Invert), "Unsupported mode 0 (1)");
  EXPECT_EQ(LayoutRefusal(M::RGB16, L::BGRA, L::BGR), "Unsupported mode 2 (2)");
  EXPECT_EQ(LayoutRefusal(M::RGB8, L::BGRA, L::BGR), "Unsupported dst format 1 (3)");
  EXPECT_EQ(LayoutRefusal(M::RGB8, L::None, L::Invert), "Unsupported src format 0");
}
