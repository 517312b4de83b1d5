/*
 * Checks the scrolling viewer's arithmetic: how much room the bars take from the control, what
 * ranges they get and where the image lands. Showing a document, changing the scale or changing
 * the bar size lays the view out again, and the tests then read the viewport, the bars and the
 * image offsets. Scroll tests also count OnScroll, which is to fire once for a real move and not
 * at all for a refused or clamped one.
 */
#include "view/ZTK.ImageViewer.h"

#include "engine/ZTK.Document.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/view/ZTK.GeometryPrinters.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <memory>

namespace {

// A viewer of 200 x 100 control pixels; documents without layers, which is all the
// scrolling arithmetic needs.
class ZTKImageViewer : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TestApplication();
    FView = std::make_unique<TZTKCustomImageViewer>();
    FView->resize(200, 100);
  }
  void TearDown() override {
    FView->SetDocument(nullptr);
    FView.reset();
    FDocument.reset();
    TEngineTest::TearDown();
  }

  void Show(int32_t width, int32_t height) {
    // Detached first, because assigning FDocument destroys the previous document while the view
    // would still point to it.
    FView->SetDocument(nullptr);
    FDocument = std::make_unique<TZTKDocument>(nullptr, width, height, 72, TZTKColorMode::RGB8);
    FView->SetDocument(FDocument.get());
  }
  QScrollBar& H() { return FView->ScrollBars().HScroll(); }
  QScrollBar& V() { return FView->ScrollBars().VScroll(); }

  std::unique_ptr<TZTKDocument> FDocument;
  std::unique_ptr<TZTKCustomImageViewer> FView;
};

}  // namespace

TEST_F(ZTKImageViewer, SmallImageIsCentredWithoutScrollBars) {
  FView->resize(101, 100);
  Show(50, 45);
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 101, 100}));
  EXPECT_EQ(H().maximum(), 0);
  EXPECT_EQ(V().maximum(), 0);
  EXPECT_FALSE(H().isEnabled());
  // (101 - 50) / 2 = 25.5 and (100 - 45) / 2 = 27.5: the centring offsets keep their half pixels.
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), 25.5f);
  EXPECT_FLOAT_EQ(FView->OffsetVert(), 27.5f);
}

TEST_F(ZTKImageViewer, BarsTakeRoomOnlyForAnOverflowingImage) {
  Show(200, 50);
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 200, 100}));
  Show(201, 50);
  // One pixel too wide brings in the horizontal bar, which takes 17 of the 100 rows. An image of
  // exactly 200 needed none.
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 200, 83}));
  EXPECT_EQ(H().maximum(), 1);
  EXPECT_EQ(H().geometry(), QRect(0, 83, 200, 17));
  Show(190, 101);  // fits in width only without the vertical bar
  // Height 101 overflows, so the vertical bar leaves 200 - 17 = 183 columns. The width of 190 no
  // longer fits in those, which brings in the horizontal bar too.
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 183, 83}));
}

TEST_F(ZTKImageViewer, StatusBarKeepsBothBarsAndPushesTheHorizontalOneRight) {
  FView->resize(400, 300);
  FView->SetOptions({TZTKImageBoxOption::StatusBar, TZTKImageBoxOption::CenteredViewport});
  Show(10, 10);
  // Both bars take their 17 pixels although the 10 x 10 image needs no scrolling.
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 383, 283}));
  EXPECT_EQ(H().geometry().left(), 250);
  EXPECT_EQ(FView->ScrollBars().StatusBar().geometry(), QRect(0, 283, 250, 17));
}

TEST_F(ZTKImageViewer, HiddenScrollHandlesLeaveTheWholeControl) {
  FView->SetOptions({TZTKImageBoxOption::HideScrollHandles});
  Show(1000, 1000);
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 200, 100}));
}

TEST_F(ZTKImageViewer, ScrollBarSizeZeroMeansSeventeen) {
  EXPECT_EQ(FView->ScrollBarSize(), 17);
  FView->SetScrollBarSize(10);
  Show(400, 300);
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 190, 90}));
  FView->SetScrollBarSize(0);
  EXPECT_EQ(FView->ScrollBarSize(), 17);
  // The new size takes effect at once on the shown document: 200 - 17 and 100 - 17.
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 183, 83}));
}

TEST_F(ZTKImageViewer, ScrollMovesTheImageAndFiresOnlyOnARealMove) {
  Show(400, 300);
  ASSERT_EQ(H().maximum(), 400 - 183);
  ASSERT_EQ(V().maximum(), 300 - 83);
  int scrolls = 0;
  FView->OnScroll = [&](TZTKCustomImage&) { ++scrolls; };
  FView->Scroll(0, 0);
  EXPECT_EQ(scrolls, 0);
  // Both bars already stand at 0, so the clamped values equal the old ones and no event is due.
  FView->Scroll(-5, -5);  // against the start of the range
  EXPECT_EQ(scrolls, 0);
  FView->Scroll(10, 20);
  EXPECT_EQ(scrolls, 1);
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), -10.0f);
  EXPECT_FLOAT_EQ(FView->OffsetVert(), -20.0f);
  FView->Scroll(1000, 0);
  // 10 + 1000 is clamped to the maximum 400 - 183 = 217. The view still moved, so the event fires.
  EXPECT_EQ(H().value(), 217);
  EXPECT_EQ(scrolls, 2);
}

TEST_F(ZTKImageViewer, RefusedScrollChangesNothing) {
  Show(400, 300);
  int scrolls = 0;
  FView->OnScroll = [&](TZTKCustomImage&) { ++scrolls; };
  FView->OnAllowScroll = [](TZTKCustomImageViewer&, bool& allow) { allow = false; };
  FView->Scroll(10, 10);
  // The handler's refusal has to hold for this route as well as for Scroll.
  FView->ScrollToCenter(200, 150);
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(H().value(), 0);
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), 0.0f);
}

TEST_F(ZTKImageViewer, CenterViewportBringsTheDocumentCentreToTheMiddle) {
  Show(400, 300);
  int scrolls = 0;
  FView->OnScroll = [&](TZTKCustomImage&) { ++scrolls; };
  FView->CenterViewport();
  // 200 - 183 / 2 = 108.5 and 150 - 83 / 2 = 108.5, both rounded to the even 108.
  EXPECT_EQ(H().value(), 108);
  EXPECT_EQ(V().value(), 108);
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), -108.0f);
  // Both bars moved, yet the event fires once for the whole move.
  EXPECT_EQ(scrolls, 1);
}

TEST_F(ZTKImageViewer, MovingABarScrollsTheView) {
  Show(400, 300);
  int scrolls = 0;
  FView->OnScroll = [&](TZTKCustomImage&) { ++scrolls; };
  // Goes through the bar itself rather than Scroll, as a user's drag would; the view has to follow
  // the bar.
  V().setValue(40);
  EXPECT_EQ(scrolls, 1);
  EXPECT_FLOAT_EQ(FView->OffsetVert(), -40.0f);
}

TEST_F(ZTKImageViewer, ScaleChangeUpdatesTheRanges) {
  Show(100, 50);
  EXPECT_EQ(H().maximum(), 0);
  FView->SetScale(4.0f);
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 183, 83}));
  // The range is counted in scaled pixels: 100 * 4 = 400, less the viewport's 183.
  EXPECT_EQ(H().maximum(), 400 - 183);
  EXPECT_EQ(V().maximum(), 200 - 83);
}

TEST_F(ZTKImageViewer, ExpandedViewportAddsMarginsOfTheControlLess150) {
  FView->resize(400, 300);
  FView->SetOptions({TZTKImageBoxOption::ExpandedViewport});
  Show(100, 50);
  // Margins (250, 150) on every side: the image with its margins overflows both ways.
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 383, 283}));
  // The two margins of 250 count as part of the width: 600 - 383 = 217. At bar value 0 the image
  // therefore starts 250 pixels in, and scrolling by 100 brings it to 150.
  EXPECT_EQ(H().maximum(), 100 + 500 - 383);
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), 250.0f);
  FView->Scroll(100, 0);
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), 150.0f);
}

TEST_F(ZTKImageViewer, NoDocumentTakesTheWholeControlAndNoRange) {
  Show(400, 300);
  FView->SetDocument(nullptr);
  EXPECT_EQ(FView->GetViewportRect(), (TRect{0, 0, 200, 100}));
  // Removing the document also clears the range left by the 400 x 300 image, so the centring below
  // has nowhere to move.
  EXPECT_EQ(H().maximum(), 0);
  FView->CenterViewport();
  EXPECT_EQ(H().value(), 0);
}
