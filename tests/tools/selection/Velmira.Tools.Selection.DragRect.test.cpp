/*
 * Checks the three functions that turn a raw drag rectangle into the one to be selected: a square,
 * a fixed ratio or a fixed size. In the results the start corner stays where it was, and the
 * opposite corner is moved.
 */
#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include <gtest/gtest.h>

namespace {

// From a start at (50, 50) to the pointer at (50 + dx, 50 + dy).
TRect Drag(int32_t dx, int32_t dy) { return {50, 50, 50 + dx, 50 + dy}; }

TEST(SelectionDragRect, SquaresFollowTheHorizontalDrag) {
  // The horizontal distance sets the side and the vertical one just the direction: 30 across and
  // 10 up gives 30 up. A vertical distance of zero counts as up.
  EXPECT_EQ(SquareDragRect(Drag(30, -10)), (TRect{50, 50, 80, 20}));
  EXPECT_EQ(SquareDragRect(Drag(-30, 10)), (TRect{50, 50, 20, 80}));
  EXPECT_EQ(SquareDragRect(Drag(30, 0)), (TRect{50, 50, 80, 20}));
  EXPECT_EQ(SquareDragRect({0, 0, 2147483647, 5}), (TRect{0, 0, 2147483647, 2147483647}));
}

TEST(SelectionDragRect, RatiosTakeTheDominantPercentage) {
  struct TCase {
    const char* Name;
    TSize Ratio;
    int32_t Dx, Dy;
    TSize Extent;
  };
  // The longer distance is read as a percentage of the ratio: 40 against 5 gives 40 percent, and
  // 200:100 becomes 80 by 40. Each axis keeps the sign of its own drag.
  const TCase cases[] = {
      {"200:100 to the lower right", {200, 100}, 40, 5, {80, 40}},
      {"100:300 to the upper right", {100, 300}, 10, -20, {20, -60}},
      {"100:100 is a square", {100, 100}, 25, -3, {25, -25}},
      {"to the upper left", {100, 100}, -25, -3, {-25, -25}},
      {"0:0 takes the smallest ratio", {0, 0}, 1000, 10, {1, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRect r = RatioDragRect(Drag(c.Dx, c.Dy), c.Ratio);
    EXPECT_EQ(r.Left, 50);
    EXPECT_EQ(r.Top, 50);
    EXPECT_EQ((TSize{r.Right - r.Left, r.Bottom - r.Top}), c.Extent);
  }
}

TEST(SelectionDragRect, FixedSizesGoRightAndDownAndAreAtLeastOnePixel) {
  // The pointer has no influence here, and sides of zero or less become one pixel.
  EXPECT_EQ(SizeDragRect(Drag(-30, -40), {50, 20}), (TRect{50, 50, 100, 70}));
  EXPECT_EQ(SizeDragRect(Drag(10, 10), {0, 0}), (TRect{50, 50, 51, 51}));
  EXPECT_EQ(SizeDragRect(Drag(10, 10), {-9, 3}), (TRect{50, 50, 51, 53}));
}

}  // namespace
