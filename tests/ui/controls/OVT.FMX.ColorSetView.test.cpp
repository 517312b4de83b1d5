// The colour-set view: columns, content height, the scroll range, hits and rendering.

#include "ui/controls/OVT.FMX.ColorSetView.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWheelEvent>

TEST(ColorSetLayout, ColumnsAndContentHeight) {
  // Nine columns of 13 would need all 117 pixels, so a result of 8 shows that some width is held
  // back for the edge. A 15-pixel scroll bar costs one column more. No swatches, a negative count
  // or too little width give 0 columns.
  EXPECT_EQ(ColorSetColumns(117, 0, 100, 13), 8);
  EXPECT_EQ(ColorSetColumns(117, 15, 100, 13), 7);
  EXPECT_EQ(ColorSetColumns(117, 0, 0, 13), 0);
  EXPECT_EQ(ColorSetColumns(117, 0, -5, 13), 0);
  EXPECT_EQ(ColorSetColumns(1, 15, 5, 13), 0);
  // Rows are rounded up and one pixel is added: 100 swatches in 8 columns make 13 rows, and 13 *
  // 13 + 1 = 170. In 7 columns they make 15 rows, so 196. Zero columns must return 0 before
  // anything is divided by them.
  EXPECT_EQ(ColorSetContentHeight(100, 8, 13), 170);
  EXPECT_EQ(ColorSetContentHeight(100, 7, 13), 196);
  EXPECT_EQ(ColorSetContentHeight(100, 0, 13), 0);
  EXPECT_EQ(ColorSetSwatchPitch(TOVTColorSetViewSwatchSize::Tiny), 10);
  EXPECT_EQ(ColorSetSwatchPitch(TOVTColorSetViewSwatchSize::Large), 16);
}

TEST(ColorSetLayout, GapsBelongToNoSwatch) {
  const QSize image(116, 130);
  EXPECT_EQ(ColorSetSwatchAt(QPoint(0, 0), image, 100, 8, 13, 0), 0);
  // A pitch of 13 is a 12-pixel swatch and a one-pixel gap, so offset 12 within a cell hits
  // nothing, across or down.
  EXPECT_EQ(ColorSetSwatchAt(QPoint(12, 0), image, 100, 8, 13, 0), -1);
  EXPECT_EQ(ColorSetSwatchAt(QPoint(13, 0), image, 100, 8, 13, 0), 1);
  EXPECT_EQ(ColorSetSwatchAt(QPoint(0, 12), image, 100, 8, 13, 0), -1);
  // The last argument is the scroll offset and is added to y: one pitch down, the top left pixel
  // belongs to row 1, so to index 1 * 8 + 0.
  EXPECT_EQ(ColorSetSwatchAt(QPoint(0, 0), image, 100, 8, 13, 13), 8);
  // 105 / 13 is column 8, past the last column 7. Without this check the point would count as the
  // first swatch of the next row.
  EXPECT_EQ(ColorSetSwatchAt(QPoint(105, 0), image, 100, 8, 13, 0), -1);
  EXPECT_EQ(ColorSetSwatchAt(QPoint(0, 129), image, 100, 8, 13, 0), -1);
  // Column 3 of row 0 is index 3, one past the end when there are three swatches.
  EXPECT_EQ(ColorSetSwatchAt(QPoint(40, 0), image, 3, 8, 13, 0), -1);
  EXPECT_EQ(ColorSetSwatchAt(QPoint(0, 0), image, 0, 8, 13, 0), -1);
}

namespace {

// The swatch callback puts the index into the red channel, so a pixel of the buffer tells which
// swatch was drawn there. This works for indexes up to 255.
struct TColorSetFixture : testing::Test {
  TOVTColorSetView View;
  std::vector<int> Asked, Hovered, Selected;

  TColorSetFixture() {
    View.resize(117, 131);
    View.OnGetSwatch = [this](QWidget*, int index) {
      Asked.push_back(index);
      return qRgb(index, 0, 0);
    };
    View.OnSwatchHover = [this](QWidget*, int index) { Hovered.push_back(index); };
    View.OnSelectSwatch = [this](QWidget*, int index) { Selected.push_back(index); };
  }
};

} // namespace

TEST_F(TColorSetFixture, AHundredSwatchesNeedTheScrollBar) {
  // Eight columns would need 170 pixels where 130 are in view, so the bar appears and takes a
  // column. Seven columns need 196, and the scroll range is 196 - 130 = 66.
  View.SetSwatchCount(100);
  EXPECT_FALSE(View.ScrollBar()->isHidden());
  EXPECT_EQ(View.Columns(), 7);
  EXPECT_EQ(View.ContentRect().height(), 130);
  EXPECT_EQ(View.ScrollBar()->maximum(), 66);
  // Only rows in view are asked for: 130 pixels show 11 rows of 7.
  EXPECT_EQ(Asked.size(), 70u);
  EXPECT_EQ(View.Buffer().pixel(13, 0), qRgb(1, 0, 0));
  View.ScrollToBottom();
  EXPECT_EQ(View.ScrollOffset(), 66);
  // The last row (98, 99) starts at 14 * 13 - 66.
  EXPECT_EQ(View.Buffer().pixel(0, 116), qRgb(98, 0, 0));
}

TEST_F(TColorSetFixture, FewSwatchesHideTheScrollBar) {
  View.SetSwatchCount(10);
  EXPECT_TRUE(View.ScrollBar()->isHidden());
  // Ten swatches in 8 columns take two rows, which fit, so no width is given up to the bar.
  EXPECT_EQ(View.Columns(), 8);
  View.SetSwatchCount(0);
  EXPECT_TRUE(View.ScrollBar()->isHidden());
  // With no swatches a hover still reports -1, but a press selects nothing.
  SendHover(&View, QPointF(5, 5));
  SendMouse(&View, QEvent::MouseButtonPress, QPointF(5, 5));
  EXPECT_EQ(Hovered, (std::vector<int>{-1}));
  EXPECT_TRUE(Selected.empty());
}

TEST_F(TColorSetFixture, PointerReportsSwatches) {
  View.SetSwatchCount(20);
  // The added 1 is the view's edge, which the content starts after. Offset 14 is in column 1,
  // offset 12 in a gap, and leaving the view reports -1 once more.
  SendHover(&View, QPointF(1 + 14, 1 + 1));
  SendHover(&View, QPointF(1 + 12, 1 + 1));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&View, &leave);
  // 27 / 13 is column 2 and 14 / 13 is row 1, so with 8 columns the index is 10.
  SendMouse(&View, QEvent::MouseButtonPress, QPointF(1 + 27, 1 + 14));
  EXPECT_EQ(Hovered, (std::vector<int>{1, -1, -1}));
  EXPECT_EQ(Selected, (std::vector<int>{10}));
}

TEST_F(TColorSetFixture, WheelScrollsByASwatchAndSizeSwitchKeepsThePosition) {
  View.SetSwatchCount(100);
  // An angle delta of 120 is one notch of a usual wheel; negative turns towards the user and
  // scrolls down, here by one pitch of 13.
  QWheelEvent down(QPointF(5, 5), View.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&View, &down);
  EXPECT_EQ(View.ScrollOffset(), 13);
  View.SetSwatchSize(TOVTColorSetViewSwatchSize::Large);
  EXPECT_EQ(View.ScrollOffset(), 13);
  // The offset is kept in pixels, not in rows. With a pitch of 16 the second row starts at 16 - 13
  // = 3, and it begins with swatch 6 because only six columns fit now.
  EXPECT_EQ(View.Buffer().pixel(0, 3), qRgb(6, 0, 0));
  View.ScrollToTop();
  EXPECT_EQ(View.ScrollOffset(), 0);
}

TEST(ColorSetView, PaintsAtEverySizeAndCount) {
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(117, 131)}) {
    // A negative count must be accepted as well as zero, and 5000 makes the content far taller
    // than the view.
    for (const int count : {-3, 0, 1, 5000}) {
      TOVTColorSetView view;
      view.OnGetSwatch = [](QWidget*, int) { return QRgb(0); };
      view.resize(size);
      view.SetSwatchCount(count);
      EXPECT_EQ(Grab(view).size(), size);
    }
  }
}
