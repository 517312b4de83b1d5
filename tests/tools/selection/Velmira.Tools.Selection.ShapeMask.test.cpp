/*
 * Checks the free functions that turn a drag into a selection mask: the margin a feather adds, the
 * blur radius, the pixels of the mask and the rectangle it is placed at. Masks are built directly
 * from a signed drag size, without a tool or a document, so leftward and upward drags appear as
 * negative numbers while the mask's width and height stay positive.
 */
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SelectionShapeMask : public TEngineTest {
protected:
  // Gray8 values land in the low byte.
  static std::vector<uint16_t> Row(const TZTKBitmap& mask, int32_t y) {
    std::vector<uint16_t> values;
    TZTKBitmapHelper helper(const_cast<TZTKBitmap&>(mask));
    for (int32_t x = 0; x < mask.Width(); ++x) {
      // Zeroed for each pixel, because a Gray8 read fills only one byte and the other must not
      // hold leftovers.
      uint16_t value = 0;
      helper.GetPixel(x, y, &value);
      values.push_back(value);
    }
    return values;
  }
};

TEST_F(SelectionShapeMask, TheMarginIsOneAndAHalfFeathersRoundedToEven) {
  struct TCase {
    uint8_t Feather;
    int32_t Margin;
  };
  // Ties go to the even neighbour: 1 gives 1.5 and so 2, 3 gives 4.5 and so 4, 255 gives 382.5 and
  // so 382.
  for (const TCase c : {TCase{0, 0}, TCase{1, 2}, TCase{3, 4}, TCase{4, 6}, TCase{5, 8}, TCase{255, 382}})
    EXPECT_EQ(ShapeMaskMargin(c.Feather), c.Margin) << int(c.Feather);
  // With feather 4 the radius is 8, twice the feather; at a height of 13 it is 6.5, half that
  // height.
  EXPECT_EQ(ShapeMaskBlurRadius(22, 18, 4), 8.0f);
  EXPECT_EQ(ShapeMaskBlurRadius(22, 13, 4), 6.5f);
}

TEST_F(SelectionShapeMask, AFeatheredRectangleGrowsByItsMarginAndIsBlurred) {
  const auto mask = BuildShapeMask({10, -6}, TZTKColorFormat::Gray8, TSelectionToolShape::Rectangle, 4, false);
  // Feather 4 has margin 6 on both sides: 10 + 12 = 22 wide and 6 + 12 = 18 high.
  ASSERT_EQ(mask->Width(), 22);
  ASSERT_EQ(mask->Height(), 18);
  EXPECT_EQ(mask->ColorFormat(), TZTKColorFormat::Gray8);
  uint8_t corner = 255, centre = 0;
  TZTKBitmapHelper helper(*mask);
  helper.GetPixel(0, 0, &corner);
  helper.GetPixel(11, 9, &centre);
  EXPECT_LT(corner, 10);
  EXPECT_GT(centre, 128);
  EXPECT_LT(centre, 255);
  // The drag goes up from y 20 to 14, so with the margin the top is 14 - 6 = 8 and the bottom 20 +
  // 6 = 26.
  EXPECT_EQ(PlaceShapeMask({20, 20}, {10, -6}, 6), (TRect{14, 8, 36, 26}));
}

TEST_F(SelectionShapeMask, ASharpRectangleFillsItsDragExactly) {
  for (const TZTKColorFormat format : {TZTKColorFormat::Gray8, TZTKColorFormat::Gray16}) {
    const auto mask = BuildShapeMask({-10, 10}, format, TSelectionToolShape::Rectangle, 0, false);
    ASSERT_EQ(mask->Width(), 10);
    ASSERT_EQ(mask->Height(), 10);
    // A fully selected Gray16 pixel holds 32768, not 65535.
    const uint16_t full = format == TZTKColorFormat::Gray8 ? 255 : 32768;
    for (int32_t y : {0, 9})
      EXPECT_EQ(Row(*mask, y), std::vector<uint16_t>(10, full));
  }
  // Dragged from (20, 20) to (10, 30).
  EXPECT_EQ(PlaceShapeMask({20, 20}, {-10, 10}, 0), (TRect{10, 20, 20, 30}));
}

TEST_F(SelectionShapeMask, AnOddEllipseHasTheRadiusOfHalfItsWidthRoundedDown) {
  const auto mask = BuildShapeMask({7, 7}, TZTKColorFormat::Gray16, TSelectionToolShape::Ellipse, 0, false);
  ASSERT_EQ(mask->Width(), 7);
  // Centre 3, radius 3: the middle row is selected from column 0 to 5.
  const std::vector<uint16_t> middle = Row(*mask, 3);
  EXPECT_EQ(middle, (std::vector<uint16_t>{32768, 32768, 32768, 32768, 32768, 32768, 0}));
  // Centre 3 plus radius 3 ends the shape before row 6, as it ends before column 6.
  const std::vector<uint16_t> edge = Row(*mask, 6);
  EXPECT_EQ(edge, std::vector<uint16_t>(7, 0));
}

TEST_F(SelectionShapeMask, AnAntiAliasedEllipseHasPartialEdges) {
  const auto mask = BuildShapeMask({40, 30}, TZTKColorFormat::Gray16, TSelectionToolShape::Ellipse, 0, true);
  const std::vector<uint16_t> middle = Row(*mask, 15);
  EXPECT_EQ(middle[20], 32768);
  bool partial = false;
  for (int32_t y = 0; y < mask->Height(); ++y)
    for (uint16_t v : Row(*mask, y))
      partial = partial || (v > 0 && v < 32768);
  EXPECT_TRUE(partial);
}

TEST_F(SelectionShapeMask, APlaceBeyondThirtyTwoBitsIsRefused) {
  // 2147483600 + 100 passes the largest 32-bit value, 2147483647; below, the margin of 2 takes the
  // left edge under the smallest one.
  EXPECT_FALSE(PlaceShapeMask({2147483600, 0}, {100, 10}, 0).has_value());
  EXPECT_FALSE(PlaceShapeMask({-2147483647 - 1, 0}, {10, 10}, 2).has_value());
  EXPECT_EQ(PlaceShapeMask({2147483600, 0}, {-100, 10}, 0), (TRect{2147483500, 0, 2147483600, 10}));
}

}  // namespace
