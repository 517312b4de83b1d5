/*
 * Checks how the magic wand turns a clicked point into a mask, on small documents painted pixel by
 * pixel. The wand picks a source, the active layer or all layers together, samples reference
 * colours around the point and marks the pixels that match them. Requests use document coordinates
 * while masks start at their own corner, so the tests convert through the Area that comes with
 * each mask. A source that cannot be sampled gives a result without a mask.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Mask.h"

#include "tests/document/Core.DocumentTest.h"
#include "tests/tools/magicwand/Velmira.Tools.MagicWand.TestKit.h"

#include <gtest/gtest.h>

namespace {

using Sample = TMagicWandToolSampleSize;

class MagicWandMask : public TDocumentTest {};

// Leaves anti-aliasing, trimming and the choice of all layers at their defaults; tests that need
// them set them on the result.
TWandMaskRequest Request(TPoint point, Sample sample = Sample::One, uint8_t tolerance = 0, bool contiguous = false) {
  TWandMaskRequest request;
  request.Point = point;
  request.SampleSize = sample;
  request.Tolerance = tolerance;
  request.Contiguous = contiguous;
  return request;
}

// The mask values of row y of the mask.
std::vector<uint16_t> Row(TZTKBitmap& mask, int32_t y, int32_t width) {
  // Both y and width count in the mask, not in the document.
  std::vector<uint16_t> values;
  for (int32_t x = 0; x < width; ++x)
    values.push_back(MaskAt(mask, x, y));
  return values;
}

TEST_F(MagicWandMask, ToleranceZeroTakesOnlyPixelsEqualOnEveryColourChannel) {
  const auto data = WandDocument(6, 1);
  TPixelLayer& layer = AddWandLayer(*data, 6, 1);
  // Pixel 0 is the reference. Pixels 2 and 3 are off by 1 in a single channel, and pixels 4 and 5
  // differ from it in alpha alone.
  const TColorRGBA8 pixels[] = {{10, 20, 30, 255}, {10, 20, 30, 255}, {10, 20, 31, 255},
                                {11, 20, 30, 255}, {10, 20, 30, 128}, {10, 20, 30, 0}};
  for (int32_t x = 0; x < 6; ++x)
    Paint(layer, {x, 0, x + 1, 1}, pixels[x]);
  // Not contiguous, so pixel 4 can be taken although 2 and 3 separate it from the click.
  const TWandMask wand = BuildWandMask(*data, Request({0, 0}));
  ASSERT_TRUE(wand.Mask);
  EXPECT_EQ(wand.Area, (TRect{0, 0, 6, 1}));
  EXPECT_EQ(wand.Mask->ColorFormat(), TZTKColorFormat::Gray8);
  // Alpha is no colour channel, and a transparent pixel is never taken from opaque references.
  EXPECT_EQ(Row(*wand.Mask, 0, 6), (std::vector<uint16_t>{255, 255, 0, 0, 255, 0}));
}

TEST_F(MagicWandMask, SeveralReferencesCompareEachChannelWithItsNearestValue) {
  const auto data = WandDocument(6, 3);
  TPixelLayer& layer = AddWandLayer(*data, 6, 3);
  Paint(layer, {0, 0, 3, 3}, {10, 20, 30, 255});
  // This corner belongs to the 3 x 3 block around (1, 1), so there are two different references.
  Paint(layer, {0, 0, 1, 1}, {50, 60, 30, 255});
  // Blue of one reference and green of the other: equal to neither, yet within 0 on each channel.
  Paint(layer, {4, 1, 5, 2}, {50, 20, 30, 255});
  // 21 is 1 away from the nearest reference value, 20, which is too far at tolerance 0.
  Paint(layer, {5, 1, 6, 2}, {50, 21, 30, 255});
  const TWandMask wand = BuildWandMask(*data, Request({1, 1}, Sample::Three));
  ASSERT_TRUE(wand.Mask);
  EXPECT_EQ(MaskAt(*wand.Mask, 4, 1), 255);
  EXPECT_EQ(MaskAt(*wand.Mask, 5, 1), 0);
  // Never painted, so it is transparent.
  EXPECT_EQ(MaskAt(*wand.Mask, 3, 1), 0);
}

TEST_F(MagicWandMask, TheBlocksSampleOnlyPixelsInsideTheSource) {
  TZTKBitmap source;
  source.SetSize(20, 20, TZTKColorFormat::RGBA8);
  struct TCase {
    const char* Name;
    TPoint Point;
    Sample Size;
    size_t Count;
  };
  // Three reaches 1 pixel to each side and Five reaches 3, so Five covers 7 x 7 = 49 pixels inside
  // and 4 x 4 = 16 at a corner. Three at x = 19 keeps 2 columns of 3 rows, which makes 6. In the
  // last case, stepping 3 further left would already leave the 32-bit range.
  const TCase cases[] = {{"One", {0, 0}, Sample::One, 1},        {"Three at a corner", {0, 0}, Sample::Three, 4},
                         {"Five at a corner", {0, 0}, Sample::Five, 16}, {"Five inside", {10, 10}, Sample::Five, 49},
                         {"Three on an edge", {19, 5}, Sample::Three, 6}, {"One outside", {-1, 0}, Sample::One, 1},
                         {"Five far outside", {-2147483647, 2147483647}, Sample::Five, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SampleWandColors(source, c.Point, c.Size).size(), c.Count);
  }
  // Outside, the default: transparent black.
  EXPECT_EQ(SampleWandColors(source, {-5, -5}, Sample::Three).front(), TWandColor{});
}

TEST_F(MagicWandMask, ASmallerLayerIsSampledFromACopyEnlargedOverTheDocument) {
  const auto data = WandDocument(100, 80);
  TPixelLayer& layer = AddWandLayer(*data, 10, 10);
  layer.SetLocation({50, 40, 60, 50});
  Paint(layer, {0, 0, 10, 10}, {0, 0, 255, 255});
  // A click where the layer has no pixels: the transparent copy around it is taken.
  const TWandMask wand = BuildWandMask(*data, Request({5, 5}, Sample::One, 0, true));
  ASSERT_TRUE(wand.Mask);
  // The area has to cover the document but may be larger, hence the inequalities.
  EXPECT_LE(wand.Area.Left, 0);
  EXPECT_LE(wand.Area.Top, 0);
  EXPECT_GE(wand.Area.Right, 100);
  EXPECT_GE(wand.Area.Bottom, 80);
  EXPECT_EQ(wand.Mask->Width(), wand.Area.Width());
  // Turns document coordinates into mask coordinates by taking off the corner of the area.
  const auto at = [&](int32_t x, int32_t y) { return MaskAt(*wand.Mask, x - wand.Area.Left, y - wand.Area.Top); };
  EXPECT_EQ(at(5, 5), 255);
  EXPECT_EQ(at(99, 79), 255);
  // The layer's own blue pixels do not match the transparent reference.
  EXPECT_EQ(at(55, 45), 0);
  // The layer itself is left as it was.
  EXPECT_EQ(layer.Pixel().Width(), 10);
  // Enlarging the layer itself would change the user's document by a mere click.
  EXPECT_EQ(layer.Bounds(), (TRect{50, 40, 60, 50}));
}

TEST_F(MagicWandMask, AllLayersOfATransparentDocumentShowOpaqueWhite) {
  for (const TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
    SCOPED_TRACE(int(mode));
    const auto data = WandDocument(30, 20, mode);
    AddWandLayer(*data, 30, 20);
    const TWandSource source = GetWandSource(*data, true);
    ASSERT_TRUE(source.Bitmap);
    EXPECT_EQ(source.Area, (TRect{0, 0, 30, 20}));
    const TWandColor color = SampleWandColors(*source.Bitmap, {7, 7}, Sample::One).front();
    // A colour is held as 8 bytes. With 8 bits per channel the first four are used and the rest
    // stay 0; with 16 bits each channel takes two, low byte first, so full is 0x8000.
    if (mode == TZTKColorMode::RGB8) {
      EXPECT_EQ(source.Bitmap->ColorFormat(), TZTKColorFormat::RGBA8);
      EXPECT_EQ(color, (TWandColor{255, 255, 255, 255, 0, 0, 0, 0}));
    } else {
      EXPECT_EQ(source.Bitmap->ColorFormat(), TZTKColorFormat::RGBA16);
      EXPECT_EQ(color, (TWandColor{0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80}));
    }
    TWandMaskRequest request = Request({7, 7}, Sample::One, 0, true);
    request.AllLayer = true;
    const TWandMask wand = BuildWandMask(*data, request);
    ASSERT_TRUE(wand.Mask);
    // The corner farthest from the click is reached too, at the full value of the mask's own
    // depth.
    EXPECT_EQ(MaskAt(*wand.Mask, 29, 19), mode == TZTKColorMode::RGB8 ? 255 : ZTKChannel16Full);
  }
}

TEST_F(MagicWandMask, NotContiguousTakesMatchesBeyondTheDocumentUnlessTrimmed) {
  const auto data = WandDocument(20, 20);
  TPixelLayer& layer = AddWandLayer(*data, 40, 20);
  // Layer x and document x now differ by 10: the black column at layer x 12 stands at document x
  // 2, left of the click at 5.
  layer.SetLocation({-10, 0, 30, 20});
  Paint(layer, {0, 0, 40, 20}, {0, 0, 200, 255});
  Paint(layer, {12, 0, 13, 20}, {0, 0, 0, 255});
  TWandMaskRequest request = Request({5, 5});
  const TWandMask all = BuildWandMask(*data, request);
  ASSERT_TRUE(all.Mask);
  // The layer covers the document completely, so the area is the layer's and mask x equals layer
  // x.
  EXPECT_EQ(all.Area, (TRect{-10, 0, 30, 20}));
  EXPECT_EQ(MaskAt(*all.Mask, 0, 0), 255);   // document x -10
  EXPECT_EQ(MaskAt(*all.Mask, 39, 19), 255); // document x 29
  EXPECT_EQ(MaskAt(*all.Mask, 12, 3), 0);
  request.Contiguous = true;
  const TWandMask connected = BuildWandMask(*data, request);
  EXPECT_EQ(MaskAt(*connected.Mask, 0, 0), 0);  // beyond the black column
  EXPECT_EQ(MaskAt(*connected.Mask, 13, 0), 255);
  // Needed for the check at mask x 10: that pixel lies beyond the black column and is reached only
  // when matches need not be connected.
  request.Contiguous = false;
  request.Trim = true;
  const TWandMask trimmed = BuildWandMask(*data, request);
  // Mask x 0 and 30 are document x -10 and 20, both just outside the 20 columns or further; 10 is
  // document x 0, the first one inside.
  EXPECT_EQ(MaskAt(*trimmed.Mask, 0, 0), 0);
  EXPECT_EQ(MaskAt(*trimmed.Mask, 10, 0), 255);
  EXPECT_EQ(MaskAt(*trimmed.Mask, 30, 0), 0);
}

TEST_F(MagicWandMask, AnAntiAliasedEdgeFadesToOneAndAHalfTimesTheTolerance) {
  const auto data = WandDocument(4, 1);
  TPixelLayer& layer = AddWandLayer(*data, 4, 1);
  // Distances 0, 20, 25 and 30 at tolerance 20.
  const uint8_t blues[] = {100, 120, 125, 130};
  for (int32_t x = 0; x < 4; ++x)
    Paint(layer, {x, 0, x + 1, 1}, {blues[x], 0, 0, 255});
  TWandMaskRequest request = Request({0, 0}, Sample::One, 20);
  // Up to the tolerance a pixel counts in full: at distance 20 the formula gives 0.5 x 512 = 256,
  // held to 255. At distance 30 it gives 1.5 - 30 / 20 = 0.
  request.AntiAlias = true;
  const TWandMask wand = BuildWandMask(*data, request);
  // 1.5 - 25 / 20 = 0.25, times 512.
  EXPECT_EQ(Row(*wand.Mask, 0, 4), (std::vector<uint16_t>{255, 255, 128, 0}));
}

TEST_F(MagicWandMask, NothingToSampleGivesNoMask) {
  const auto empty = WandDocument(10, 10);
  // Without any layer even the choice of all layers has nothing to offer.
  EXPECT_FALSE(HasWandSource(*empty, true));
  EXPECT_FALSE(BuildWandMask(*empty, Request({1, 1})).Mask);
  const auto grouped = WandDocument(10, 10);
  AddWandLayer(*grouped, 10, 10);
  // The group offers no pixels of its own, so the single-layer request fails, while all layers
  // together still include the layer added before.
  grouped->Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  EXPECT_FALSE(HasWandSource(*grouped, false));
  EXPECT_FALSE(BuildWandMask(*grouped, Request({1, 1})).Mask);
  TWandMaskRequest request = Request({1, 1});
  request.AllLayer = true;
  EXPECT_TRUE(BuildWandMask(*grouped, request).Mask);
}

}  // namespace
