/*
 * Pins the observable rules of the grid settings: defaults, the lower bound of the spacing,
 * colours chosen by index, and perspective points kept near the document. The first tests use a
 * free-standing grid. The last two reach the grid through a document, because its size sets the
 * range of the points and Adjust applies that range again.
 */
#include "engine/ZTK.Grid.h"

#include "engine/ZTK.Document.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
}  // namespace

TEST(ZTKGrid, StartsWithTheDefaults) {
  const TZTKGrid grid;
  EXPECT_TRUE(grid.Elements().IsEmpty());
  EXPECT_EQ(grid.GridSize(), 15);
  EXPECT_EQ(grid.GridColor(), (TColorRGB8{127, 127, 127}));
  EXPECT_EQ(grid.GuidesColor(), (TColorRGB8{255, 0, 0}));
  EXPECT_FALSE(grid.GuidesLocked());
  EXPECT_EQ(grid.PerspectivePoint1(), (TPoint{100, 100}));
  EXPECT_EQ(grid.PerspectivePoint2(), (TPoint{255, 255}));
  EXPECT_EQ(grid.PerspectiveSpacing(), 100);
  EXPECT_EQ(grid.PerspectiveHColor(), (TColorRGB8{191, 191, 191}));
  EXPECT_EQ(grid.PerspectiveVColor(), (TColorRGB8{127, 127, 127}));
}

// Values below the bound are raised, not refused: 3 and -5 both become 10, while 11 is kept.
TEST(ZTKGrid, PerspectiveSpacingHasALowerBoundOfTen) {
  struct TCase { int32_t value, expected; };
  const TCase cases[] = {{3, 10}, {10, 10}, {11, 11}, {-5, 10}};
  TZTKGrid grid;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value);
    grid.SetPerspectiveSpacing(c.value);
    EXPECT_EQ(grid.PerspectiveSpacing(), c.expected);
  }
}

TEST(ZTKGrid, GridSizeIsStoredWithoutBounds) {
  TZTKGrid grid;
  grid.SetGridSize(0);
  EXPECT_EQ(grid.GridSize(), 0);
  grid.SetGridSize(-4);
  EXPECT_EQ(grid.GridSize(), -4);
}

// Indexes 0 to 3 each select one colour. The loop also passes -1 and 4, which must leave all four
// as they were.
TEST(ZTKGrid, SetColorChangesOnlyTheIndexedColour) {
  const TColorRGB8 red{0, 0, 255};
  for (int index = -1; index <= 4; ++index) {
    SCOPED_TRACE(index);
    TZTKGrid grid;
    const TZTKGrid before;
    grid.SetColor(index, red);
    EXPECT_EQ(grid.GridColor(), index == 0 ? red : before.GridColor());
    EXPECT_EQ(grid.GuidesColor(), index == 1 ? red : before.GuidesColor());
    EXPECT_EQ(grid.PerspectiveHColor(), index == 2 ? red : before.PerspectiveHColor());
    EXPECT_EQ(grid.PerspectiveVColor(), index == 3 ? red : before.PerspectiveVColor());
  }
}

TEST(ZTKGrid, ElementsAreASet) {
  TZTKGrid grid;
  grid.SetElements({TZTKGridElement::Grid, TZTKGridElement::EPerspective});
  EXPECT_TRUE(grid.Elements().Contains(TZTKGridElement::Grid));
  EXPECT_TRUE(grid.Elements().Contains(TZTKGridElement::EPerspective));
  EXPECT_FALSE(grid.Elements().Contains(TZTKGridElement::Guides));
}

// The expected values fit a margin of four times the longer side, but at least 1024, around the
// document. For 3000 by 2000 the margin is 12000, so x reaches down to -12000 and y up to 2000 +
// 12000 = 14000. For 100 by 50 it is 1024.
TEST(ZTKGrid, DamagedPointsAreClampedNearTheDocument) {
  EXPECT_EQ(ClampPerspectivePoint({Max, Min}, 100, 50), (TPoint{1124, -1024}));
  EXPECT_EQ(ClampPerspectivePoint({Min, Max}, 3000, 2000), (TPoint{-12000, 14000}));
  EXPECT_EQ(ClampPerspectivePoint({100, 255}, 16, 16), (TPoint{100, 255}));
}

TEST(ZTKGrid, PointsAreClampedWhenSetAndWhenTheDocumentShrinks) {
  TZTKDocument document(nullptr, 3000, 2000, 72, TZTKColorMode::RGB8);
  TZTKGrid& grid = document.Grid();
  grid.SetPerspectivePoint1({Max, Min});
  grid.SetPerspectivePoint2({-5000, 9000});
  EXPECT_EQ(grid.PerspectivePoint1(), (TPoint{15000, -12000}));
  EXPECT_EQ(grid.PerspectivePoint2(), (TPoint{-5000, 9000}));
  // Shrinking moves the margin in to 1024, so the second point goes from (-5000, 9000) to (-1024,
  // 50 + 1024).
  document.Adjust(100, 50, 72, TZTKColorMode::RGB8);
  EXPECT_EQ(grid.PerspectivePoint1(), (TPoint{1124, -1024}));
  EXPECT_EQ(grid.PerspectivePoint2(), (TPoint{-1024, 1074}));
  // Growing the document again does not bring back what was cut off.
  document.Adjust(3000, 2000, 72, TZTKColorMode::RGB8);
  EXPECT_EQ(grid.PerspectivePoint1(), (TPoint{1124, -1024}));
}

// An empty document gives no range to clamp to, so even the largest x is stored. The first real
// size then applies: 8000 + 4 * 8000 = 40000 cuts x, while 20000 already lies inside.
TEST(ZTKGrid, PointsOfAGridWithoutADocumentSizeAreKept) {
  TZTKDocument document;
  document.Grid().SetPerspectivePoint1({Max, 20000});
  EXPECT_EQ(document.Grid().PerspectivePoint1(), (TPoint{Max, 20000}));
  document.Adjust(8000, 8000, 72, TZTKColorMode::RGB8);
  EXPECT_EQ(document.Grid().PerspectivePoint1(), (TPoint{40000, 20000}));
}
