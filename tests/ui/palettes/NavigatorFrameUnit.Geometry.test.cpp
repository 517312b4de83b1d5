/*
 * Checks the navigator's arithmetic on plain numbers: fitting a document into the viewer,
 * stretching a preview, turning a drag into a scroll and wrapping a rotation angle.
 */
#include "ui/palettes/NavigatorFrameUnit.Geometry.h"

#include <gtest/gtest.h>

namespace NavigatorGeometryTests {

TEST(NavigatorGeometry, PreviewFitsTheViewerAndNeverEnlarges) {
  struct TCase {
    TSize Viewer, Document;
    float Scale;
    TSize Preview;
  };
  // The scale is the smallest of both side ratios and 1, and sizes are cut to whole pixels. For
  // 4000x1000 it is 222 / 4000 = 0.0555, so the height of 55.5 becomes 55. A very flat document
  // can end with height 0, as 30000x1 does.
  const TCase cases[] = {
      {{222, 89}, {4000, 1000}, 222.0f / 4.0f / 1000.0f, {222, 55}},
      {{222, 89}, {100, 80}, 1.0f, {100, 80}},
      {{222, 89}, {1000, 4000}, 89.0f / 4000.0f, {22, 89}},
      {{222, 89}, {1, 1}, 1.0f, {1, 1}},
      {{222, 89}, {30000, 1}, 222.0f / 30000.0f / 1.0f, {222, 0}},
  };
  for (const TCase& c : cases) {
    EXPECT_FLOAT_EQ(NavigatorPreviewScale(c.Viewer, c.Document), c.Scale) << c.Document.cx << "x" << c.Document.cy;
    EXPECT_EQ(NavigatorPreviewSize(c.Viewer, c.Document), c.Preview) << c.Document.cx << "x" << c.Document.cy;
  }
}

TEST(NavigatorGeometry, ZeroSidesGiveNothingToDo) {
  EXPECT_EQ(NavigatorPreviewScale({222, 0}, {100, 80}), 0.0f);
  EXPECT_EQ(NavigatorPreviewScale({0, 89}, {100, 80}), 0.0f);
  EXPECT_EQ(NavigatorPreviewScale({222, 89}, {0, 0}), 0.0f);
  EXPECT_EQ(NavigatorPreviewSize({222, 0}, {100, 80}), (TSize{0, 0}));
  // Stretching and dragging answer with an empty optional, where the preview scale answers 0.
  EXPECT_FALSE(NavigatorStretchScale({222, 0}, {100, 80}));
  EXPECT_FALSE(NavigatorStretchScale({222, 89}, {0, 80}));
  EXPECT_FALSE(NavigatorDragScroll({10, 10}, 0.0f, 2.0f));
}

TEST(NavigatorGeometry, StretchScaleIsNotLimitedToOne) {
  // The smaller ratio wins: 444 / 222 = 2 against 178 / 55, about 3.2.
  EXPECT_FLOAT_EQ(*NavigatorStretchScale({444, 178}, {222, 55}), 2.0f);
  EXPECT_FLOAT_EQ(*NavigatorStretchScale({222, 89}, {222, 55}), 1.0f);
}

TEST(NavigatorGeometry, DragScrollsByTheMoveOverPreviewScaleTimesZoom) {
  // The move is divided by the preview scale and then multiplied by the zoom: 10 / 0.1 * 2 = 200.
  EXPECT_EQ(*NavigatorDragScroll({10, 0}, 0.1f, 2.0f), (TPoint{200, 0}));
  EXPECT_EQ(*NavigatorDragScroll({-3, 5}, 0.5f, 1.0f), (TPoint{-6, 10}));
}

TEST(NavigatorGeometry, RotateByWrapsWithinAFullTurn) {
  // 357 + 5 = 362 wraps to 2, and below 2 - 5 = -3 wraps to 357. A full 360 becomes 0.
  EXPECT_EQ(NavigatorRotateBy(357, 5), 2);
  EXPECT_EQ(NavigatorRotateBy(2, -5), 357);
  EXPECT_EQ(NavigatorRotateBy(0, -5), 355);
  EXPECT_EQ(NavigatorRotateBy(355, 5), 0);
  EXPECT_EQ(NavigatorRotateBy(89.6, 0), 90);
}

} // namespace NavigatorGeometryTests
