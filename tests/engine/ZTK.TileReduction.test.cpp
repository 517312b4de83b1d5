/*
 * Feeds small hand-made pixel blocks to ReduceBlock and compares the halved result with exact
 * numbers. A helper packs four pixels of one type into a 2 x 2 block, passes their size as the
 * pixel size and returns the single output pixel, so each case names just a filter and its
 * colours. The last cases call ReduceBlock directly to check odd sizes and the output stride.
 */
#include "engine/ZTK.TileReduction.h"

#include "engine/base/ZTK.ColorTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using K = TZTKReduction;

// Reduces one 2 x 2 block of pixels of type P (a, b on top, c, d below) to one pixel.
template <class P>
P ReduceQuad(K kind, const P& a, const P& b, const P& c, const P& d) {
  // Row order matters: the first two entries form the top row. Type P reaches ReduceBlock only as
  // a byte count, so pixel types of equal size are reduced alike.
  const P block[4] = {a, b, c, d};
  P out{};
  ReduceBlock(kind, int32_t(sizeof(P)), reinterpret_cast<const uint8_t*>(block), 2, 2, reinterpret_cast<uint8_t*>(&out),
              int32_t(sizeof(P)));
  return out;
}

}  // namespace

TEST(ZTKTileReduction, AveragingOpaqueRGBA8RoundsEachChannel) {
  const TColorRGBA8 a{0, 0, 0, 255}, b{0, 0, 1, 255}, c{0, 0, 2, 255}, d{0, 0, 3, 255};
  for (K kind : {K::AverageFirst, K::Average}) {
    // (0 + 1 + 2 + 3 + 2) >> 2 = 2; without the added 2 the sum 6 would be cut to 1.
    EXPECT_EQ(ReduceQuad(kind, a, b, c, d), (TColorRGBA8{0, 0, 2, 255})) << int(kind);
  }
}

TEST(ZTKTileReduction, TheFirstAverageIsPremultiplied) {
  const TColorRGBA8 clear{0, 0, 0, 0}, white{255, 255, 255, 255};
  // With no alpha in the whole block, the result has to be all zero.
  EXPECT_EQ(ReduceQuad(K::AverageFirst, clear, clear, clear, clear), (TColorRGBA8{0, 0, 0, 0}));
  EXPECT_EQ(ReduceQuad(K::AverageFirst, white, clear, clear, clear), (TColorRGBA8{63, 63, 63, 64}));
  // Deeper levels average the premultiplied pixels as they are.
  EXPECT_EQ(ReduceQuad(K::Average, white, clear, clear, clear), (TColorRGBA8{64, 64, 64, 64}));
}

TEST(ZTKTileReduction, LinearRGBATakesTheTopLeftPixel) {
  const TColorRGBA8 a{1, 2, 3, 4}, other{200, 200, 200, 200};
  EXPECT_EQ(ReduceQuad(K::Linear, a, other, other, other), a);
  const TColorRGBA16 a16{100, 200, 300, 400}, other16{9, 9, 9, 9};
  EXPECT_EQ(ReduceQuad(K::Linear, a16, other16, other16, other16), a16);
}

TEST(ZTKTileReduction, PixelsWithoutAlphaAreAveragedByEveryFilter) {
  for (K kind : {K::Linear, K::AverageFirst, K::Average}) {
    SCOPED_TRACE(int(kind));
    EXPECT_EQ(ReduceQuad<uint8_t>(kind, 0, 1, 2, 3), 2);
    // Per channel: (6 + 2) >> 2 = 2, (41 + 2) >> 2 = 10 and (510 + 2) >> 2 = 128.
    EXPECT_EQ(ReduceQuad(kind, TColorRGB8{0, 10, 255}, TColorRGB8{1, 10, 255}, TColorRGB8{2, 10, 0},
                         TColorRGB8{3, 11, 0}),
              (TColorRGB8{2, 10, 128}));
    EXPECT_EQ(ReduceQuad(kind, TColorImp8{128, 0, 0}, TColorImp8{128, 0, 0}, TColorImp8{128, 0, 0},
                         TColorImp8{128, 0, 1}),
              (TColorImp8{128, 0, 0}));
  }
}

TEST(ZTKTileReduction, SixteenBitLevelsAreAveragedToo) {
  for (K kind : {K::Linear, K::AverageFirst, K::Average}) {
    SCOPED_TRACE(int(kind));
    EXPECT_EQ(ReduceQuad<uint16_t>(kind, 0, 1, 2, 32768), 8193);
    // The second channel sums to 65536, one more than 16 bits hold, so the sum needs a wider type
    // to give 16384.
    EXPECT_EQ(ReduceQuad(kind, TColorRGB16{0, 32768, 4}, TColorRGB16{0, 32768, 4}, TColorRGB16{0, 0, 4},
                         TColorRGB16{2, 0, 4}),
              (TColorRGB16{1, 16384, 4}));
    EXPECT_EQ(ReduceQuad(kind, TColorImp16{16448, 16448, 0}, TColorImp16{16448, 16448, 0},
                         TColorImp16{16448, 16448, 0}, TColorImp16{16448, 16448, 0}),
              (TColorImp16{16448, 16448, 0}));
  }
  const TColorRGBA16 clear{0, 0, 0, 0}, white{32768, 32768, 32768, 32768};
  EXPECT_EQ(ReduceQuad(K::AverageFirst, white, clear, clear, clear), (TColorRGBA16{8192, 8192, 8192, 8192}));
  EXPECT_EQ(ReduceQuad(K::AverageFirst, clear, clear, clear, clear), clear);
  // The third channel is (3 * 32768 + 4 + 2) >> 2 = 24577, the others 24576; alpha is full in all
  // four pixels.
  EXPECT_EQ(ReduceQuad(K::AverageFirst, white, white, white, TColorRGBA16{0, 0, 4, 32768}),
            (TColorRGBA16{24576, 24576, 24577, 32768}));
  EXPECT_EQ(ReduceQuad(K::Average, white, clear, clear, clear), (TColorRGBA16{8192, 8192, 8192, 8192}));
}

TEST(ZTKTileReduction, OddBlocksDropTheirLastColumnAndRow) {
  // The 90s fill the last column and row. A 3 x 3 block yields one pixel, from the four ones at
  // the top left.
  const uint8_t block[3 * 3] = {1, 1, 90, 1, 1, 90, 90, 90, 90};
  // The 77 guards the byte after the result and shows that no second pixel is written.
  uint8_t out[2] = {0, 77};
  ReduceBlock(K::Average, 1, block, 3, 3, out, 1);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 77);
}

TEST(ZTKTileReduction, OutputRowsFollowTheStride) {
  std::vector<uint16_t> block(4 * 4);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = uint16_t(i * 100);
  // Two rows of five pixels, although each receives two; the 1s mark what must stay untouched.
  std::vector<uint16_t> out(2 * 5, 1);
  ReduceBlock(K::Average, 2, reinterpret_cast<const uint8_t*>(block.data()), 4, 4,
              reinterpret_cast<uint8_t*>(out.data()), 5 * 2);
  EXPECT_EQ(out[0], 250);  // (0 + 100 + 400 + 500 + 2) >> 2
  EXPECT_EQ(out[1], 450);
  EXPECT_EQ(out[2], 1);
  // The second output row starts at index 5, one stride of 10 bytes on: (800 + 900 + 1200 + 1300 +
  // 2) >> 2 = 1050.
  EXPECT_EQ(out[5], 1050);
}
