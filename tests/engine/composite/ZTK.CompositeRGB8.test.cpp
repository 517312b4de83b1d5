/*
 * Checks RGB8 sources under Raw and Blend onto 8-bit and 16-bit destinations. With no alpha in the
 * source, Blend takes the master alone as coverage, while the Raw cases pass master 0 and still
 * convert in full.
 */
#include "engine/composite/ZTK.CompositeRGB8.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

namespace {

using M = TZTKBlendMode;

TEST(CompositeRGB8, BlendOntoRGBA8CoversWithTheMasterAlpha) {
  const TColorRGB8 f{10, 20, 30};
  // Over alpha 0 the source colour is stored even at master 0, with alpha left at 0; over alpha
  // 200 the same master changes nothing.
  EXPECT_EQ(CombinedPixel(M::Blend, f, TColorRGBA8{1, 2, 3, 0}, 0), (TColorRGBA8{10, 20, 30, 0}));
  EXPECT_EQ(CombinedPixel(M::Blend, f, TColorRGBA8{1, 2, 3, 200}, 0), (TColorRGBA8{1, 2, 3, 200}));
  EXPECT_EQ(CombinedPixel(M::Blend, f, TColorRGBA8{1, 2, 3, 77}, 255), (TColorRGBA8{10, 20, 30, 255}));
  // Alpha 128 + ((128·128) >> 8) = 192, weight 32768 div 192 = 170.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGB8{200, 0, 100}, TColorRGBA8{0, 200, 100, 128}, 128),
            (TColorRGBA8{132, 67, 100, 192}));
}

TEST(CompositeRGB8, BlendOntoRGB8CopiesAtFullMasterAndInterpolatesBelow) {
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGB8{0, 100, 255}, TColorRGB8{255, 50, 0}, 255), (TColorRGB8{0, 100, 255}));
  // At 254 this takes 50 towards 100 as far as 99. At 255 it would still give 99, so full master
  // has to copy instead.
  const auto lerp = [](int b, int f) { return uint8_t((b * 256 + (f - b) * 254) >> 8); };
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGB8{0, 100, 255}, TColorRGB8{255, 50, 0}, 254),
            (TColorRGB8{lerp(255, 0), lerp(50, 100), lerp(0, 255)}));
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGB8{0, 100, 255}, TColorRGB8{255, 50, 0}, 0), (TColorRGB8{255, 50, 0}));
}

TEST(CompositeRGB8, RawConversions) {
  const TColorRGB8 f{30, 60, 91};
  // The average 181 / 3 is cut down to 60.
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorGray8(0), 0), 60);
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorRGBA8{}, 0), (TColorRGBA8{30, 60, 91, 255}));
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorRGBA16{}, 0),
            (TColorRGBA16{Channel8To16[30], Channel8To16[60], Channel8To16[91], 32768}));
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorRGB16{}, 0), (TColorRGB16{Channel8To16[30], Channel8To16[60], Channel8To16[91]}));
}

TEST(CompositeRGB8, BlendOntoSixteenBitsWidensColourAndMaster) {
  const TColorRGB8 f{30, 60, 255};
  EXPECT_EQ(CombinedPixel(M::Blend, f, TColorRGB16{1, 2, 3}, 255), (TColorRGB16{Channel8To16[30], Channel8To16[60], 32768}));
  // Rule A16: M16 = 16448 onto alpha 16384.
  const TColorRGBA16 b = CombinedPixel(M::Blend, f, TColorRGBA16{0, 0, 0, 16384}, 128);
  // This is 16384 + 8224 = 24608: the widened master covers just over half of the 16384 still
  // open.
  EXPECT_EQ(b.A, 16384 + ((16384 * 16448) >> 15));
}

}  // namespace
