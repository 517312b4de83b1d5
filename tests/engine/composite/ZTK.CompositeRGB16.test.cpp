/*
 * Checks RGB16 sources under Raw and Blend against exact values; the source has no alpha, so under
 * Blend the master alone sets the coverage.
 */
#include "engine/composite/ZTK.CompositeRGB16.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

namespace {

using M = TZTKBlendMode;

TEST(CompositeRGB16, RawAndBlendOntoEightBits) {
  // The average (0 + 32768 + 32768) / 3 = 21845 is taken at 16 bits and then narrowed to 170.
  EXPECT_EQ(CombinedPixel(M::Raw, TColorRGB16{0, 32768, 32768}, TColorGray8(0), 0), Channel16To8[21845]);
  EXPECT_EQ(Channel16To8[21845], 170);
  EXPECT_EQ(CombinedPixel(M::Raw, TColorRGB16{16384, 0, 32768}, TColorRGBA8{}, 0), (TColorRGBA8{128, 0, 255, 255}));
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGB16{16384, 0, 32768}, TColorRGB8{9, 9, 9}, 32768), (TColorRGB8{128, 0, 255}));
  // Rule A16 onto half alpha at half master: weight 21845, alpha 24576.
  const TColorRGBA16 b = CombinedPixel(M::Blend, TColorRGB16{32768, 0, 0}, TColorRGBA16{0, 32768, 0, 16384}, 16384);
  EXPECT_EQ(b, (TColorRGBA16{21845, 32768 - 21845, 0, 24576}));
}

}  // namespace
