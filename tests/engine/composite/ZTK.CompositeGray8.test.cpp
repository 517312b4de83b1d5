/*
 * Checks pixels combined from 8-bit grey: blended at full and partial master, and converted by
 * Raw, which writes even at master 0.
 */
#include "engine/composite/ZTK.CompositeGray8.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

namespace {

using M = TZTKBlendMode;

TEST(CompositeGray8, BlendOntoRGBA8AtFullMasterWritesAnOpaqueGrey) {
  for (uint8_t alpha : {0, 1, 128, 255})
    EXPECT_EQ(CombinedPixel(M::Blend, TColorGray8(77), TColorRGBA8{1, 2, 3, alpha}, 255), (TColorRGBA8{77, 77, 77, 255}));
}

TEST(CompositeGray8, RawConversions) {
  // Widening gives 128 · 32768 / 255 = 16448.25, rounded to 16448.
  EXPECT_EQ(CombinedPixel(M::Raw, TColorGray8(128), TColorGray16(0), 0), 16448);
  EXPECT_EQ(CombinedPixel(M::Raw, TColorGray8(9), TColorRGB8{}, 0), (TColorRGB8{9, 9, 9}));
  EXPECT_EQ(CombinedPixel(M::Raw, TColorGray8(9), TColorRGBA8{}, 0), (TColorRGBA8{9, 9, 9, 255}));
  // Master 128 weighs 128/256 here: (51200 − 24448) >> 8 = 104, the half dropped.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorGray8(9), TColorGray8(200), 128), (200 * 256 + (9 - 200) * 128) >> 8);
}

}  // namespace
