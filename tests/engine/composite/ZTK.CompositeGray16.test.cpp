/*
 * Checks pixels combined from 16-bit grey, whose full scale is 32768, and grey pairs whose Blend
 * must leave the destination alone.
 */
#include "engine/composite/ZTK.CompositeGray16.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

namespace {

using M = TZTKBlendMode;

TEST(CompositeGray16, BlendOntoRGBA8NarrowsGreyAndMaster) {
  // Grey 16384 narrows to 16384 · 255 / 32768 = 127.5, rounded up to 128.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorGray16(16384), TColorRGBA8{1, 2, 3, 40}, 32768), (TColorRGBA8{128, 128, 128, 255}));
  EXPECT_EQ(CombinedPixel(M::Raw, TColorGray16(16384), TColorGray8(0), 0), 128);
  // Both channels sides are 16-bit, so 300 is copied unscaled.
  EXPECT_EQ(CombinedPixel(M::Raw, TColorGray16(300), TColorRGB16{}, 0), (TColorRGB16{300, 300, 300}));
  // No Blend within gray sixteen or from Gray8 to Gray16: nothing happens.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorGray16(300), TColorGray16(5), 32768), 5);
  EXPECT_EQ(CombinedLine(M::Blend, TColorGray8(3), TColorGray16(5), 255), 5);
}

}  // namespace
