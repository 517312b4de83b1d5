/*
 * Checks the grid, guide and perspective settings that a document exposes through Grid(). Each
 * test creates a document, calls setters and reads the values back, looking also at side effects:
 * guides switch their own visibility, small spacings are raised, and wrong indexes are ignored.
 */
#include "document/Core.DocumentData.GridAccess.h"

#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class GridAccess : public TDocumentTest {
protected:
  TGridAccess& Grid() { return Doc->Grid(); }
};

}  // namespace

TEST_F(GridAccess, ANewDocumentHasTheDefaultsAndAResetPerspective) {
  // The odd size shows the rounding: half of 101 x 51 is taken as (50, 25), while the second point
  // sits at the full size.
  NewDocument(101, 51);
  EXPECT_EQ(Grid().Elements(), (TZTKGridElements{TZTKGridElement::HPerspective, TZTKGridElement::VPerspective}));
  EXPECT_EQ(Grid().PerspectivePoint1(), (TPoint{50, 25}));
  EXPECT_EQ(Grid().PerspectivePoint2(), (TPoint{101, 51}));
  EXPECT_EQ(Grid().PerspectiveSpacing(), 100);
  EXPECT_EQ(Grid().GridSize(), 15);
  EXPECT_EQ(Grid().GridColor(), (TColorRGB8{127, 127, 127}));
  EXPECT_EQ(Grid().GuidesColor(), (TColorRGB8{255, 0, 0}));  // pure blue: B, G, R
  EXPECT_EQ(Grid().PerspectiveHColor(), (TColorRGB8{191, 191, 191}));
  EXPECT_EQ(Grid().PerspectiveVColor(), (TColorRGB8{127, 127, 127}));
  EXPECT_FALSE(Grid().GuidesLocked());
  EXPECT_EQ(Grid().GuidesCount(), 0);

  Grid().SetPerspectiveVisible(true);
  Grid().SetPerspectiveHVisible(false);
  Grid().SetPerspectivePoint1({3, 4});
  Grid().SetPerspectiveSpacing(55);
  // The reset restores the points, the spacing and the horizontal part, but it does not hide a
  // perspective that is shown.
  Grid().ResetPerspective();
  EXPECT_TRUE(Grid().PerspectiveVisible());
  EXPECT_TRUE(Grid().PerspectiveHVisible());
  EXPECT_EQ(Grid().PerspectivePoint1(), (TPoint{50, 25}));
  EXPECT_EQ(Grid().PerspectiveSpacing(), 100);
}

TEST_F(GridAccess, GuidesVisibilityFollowsTheList) {
  NewDocument();
  Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  EXPECT_TRUE(Grid().GuidesVisible());
  Grid().AddGuide(20, TZTKGuideOrientation::Horizontal);
  // The guide behind the deleted one moves up, so the horizontal guide now has index 0.
  Grid().DeleteGuide(0);
  EXPECT_TRUE(Grid().GuidesVisible());
  EXPECT_EQ(Grid().GetGuide(0), (TZTKGuideItem{TZTKGuideOrientation::Horizontal, 20}));
  // Removing the last guide also turns visibility off, just as ClearGuides does below.
  Grid().DeleteGuide(0);
  EXPECT_FALSE(Grid().GuidesVisible());
  Grid().AddGuide(1, TZTKGuideOrientation::Vertical);
  Grid().ClearGuides();
  EXPECT_FALSE(Grid().GuidesVisible());
  // Back at zero: each update begun by the guide calls has also been ended, including those that
  // changed visibility.
  EXPECT_EQ(Doc->Data().UpdateCount(), 0);
}

TEST_F(GridAccess, SetGuideIgnoresIndexesOutsideTheList) {
  NewDocument();
  Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  // With one guide in the list, -1 and 1 are the nearest indexes on either side of the valid 0.
  for (int32_t index : {-1, 1}) Grid().SetGuide(index, {TZTKGuideOrientation::Horizontal, 5});
  EXPECT_EQ(Grid().GetGuide(0), (TZTKGuideItem{TZTKGuideOrientation::Vertical, 10}));
  Grid().SetGuide(0, {TZTKGuideOrientation::Horizontal, 5});
  EXPECT_EQ(Grid().Guides(0), (TZTKGuideItem{TZTKGuideOrientation::Horizontal, 5}));
}

TEST_F(GridAccess, GuideHitTestTakesTheFirstWithinTolerance) {
  NewDocument();
  EXPECT_EQ(Grid().GetGuideIndexAt(100, 100, 3), -1);
  Grid().AddGuide(100, TZTKGuideOrientation::Vertical);
  Grid().AddGuide(101, TZTKGuideOrientation::Vertical);
  Grid().AddGuide(50, TZTKGuideOrientation::Horizontal);
  struct Case {
    int32_t x, y, tolerance, index;
  };
  // The guides stand at x = 100, x = 101 and y = 50. A distance equal to the tolerance still hits:
  // 97 is 3 away from the first. 104 is 4 from the first but 3 from the second, so it gives index
  // 1. Tolerance 0 needs an exact match.
  const Case cases[] = {{97, 0, 3, 0}, {96, 0, 3, -1}, {104, 0, 3, 1}, {0, 47, 3, 2}, {0, 46, 3, -1}, {100, 0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Grid().GetGuideIndexAt(c.x, c.y, c.tolerance), c.index) << c.x << "," << c.y;
}

TEST_F(GridAccess, SettersKeepTheOtherSettings) {
  NewDocument();
  Grid().SetGridVisible(true);
  EXPECT_EQ(Grid().Elements(), (TZTKGridElements{TZTKGridElement::Grid, TZTKGridElement::HPerspective,
                                                 TZTKGridElement::VPerspective}));
  Grid().SetPerspectiveSpacing(4);
  // The spacing has a lower limit of 10, so 4 is raised to it.
  EXPECT_EQ(Grid().PerspectiveSpacing(), 10);
  Grid().SetGridColor({1, 2, 3});
  Grid().SetGuidesColor({4, 5, 6});
  Grid().SetPerspectiveHColor({7, 8, 9});
  Grid().SetPerspectiveVColor({10, 11, 12});
  // All four colours are set before any is read, so a setter that wrote into another's place would
  // be noticed.
  EXPECT_EQ(Grid().GridColor(), (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(Grid().GuidesColor(), (TColorRGB8{4, 5, 6}));
  EXPECT_EQ(Grid().PerspectiveHColor(), (TColorRGB8{7, 8, 9}));
  EXPECT_EQ(Grid().PerspectiveVColor(), (TColorRGB8{10, 11, 12}));
  Grid().SetGuidesLocked(true);
  Grid().SetGridSize(32);
  Grid().SetPerspectiveEditMode(true);
  EXPECT_TRUE(Grid().GuidesLocked());
  EXPECT_EQ(Grid().GridSize(), 32);
  EXPECT_TRUE(Grid().PerspectiveEditMode());
  // Set at the start and read last, to show that none of the calls between cleared it.
  EXPECT_TRUE(Grid().GridVisible());
}
