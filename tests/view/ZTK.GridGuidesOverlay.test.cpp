/*
 * Checks which pixels the grid, the perspective fans and the guides set. One fixture calls
 * PaintGridGuides on a bare back buffer and counts colours; the other adds the overlay to a
 * rotating viewer and renders it offscreen. In both, a test that paints first chooses the elements
 * to draw, since the grid settings decide what a paint adds, and then reads the back buffer rather
 * than a screen image. In the first fixture painting adds to what the buffer holds, so a test that
 * compares two pictures clears in between.
 */
#include "view/ZTK.GridGuidesOverlay.h"

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Grid.h"
#include "engine/ZTK.Guides.h"
#include "view/ZTK.BackBufferHelper.h"
#include "engine/ZTK.Document.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "view/ZTK.ViewRotation.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <limits>
#include <set>
#include <memory>

namespace {

constexpr uint32_t GridColor = 0xFF7F7F7F, GuidesColor = 0xFF0000FF, HColor = 0xFFBFBFBF;

// A 200 x 100 buffer showing a 100 x 50 document at scale 1 in its top-left corner.
class ZTKGridGuidesOverlay : public testing::Test {
protected:
  // Untouched pixels read 0 after the clear. The bitmap takes up just the top-left quarter, so a
  // line that runs past the image has room to show up.
  void SetUp() override {
    FBuffer.SetSize(200, 100, TZTKColorFormat::RGBA8);
    TZTKBackBufferHelper(FBuffer).Clear(0);
    FView.Buffer = &FBuffer;
    FView.BitmapRect = {0, 0, 100, 50};
  }

  void Paint(const TRect& clip = {0, 0, 200, 100}) { PaintGridGuides(FView, clip, 100, 50, FGrid, FGuides); }
  uint32_t Pixel(int32_t x, int32_t y) const { return TZTKBackBufferHelper(const_cast<TZTKBackBuffer&>(FBuffer)).GetPixel(x, y); }
  int32_t CountColor(uint32_t color) const {
    int32_t count = 0;
    for (int32_t y = 0; y < FBuffer.Height(); ++y) {
      for (int32_t x = 0; x < FBuffer.Width(); ++x) {
        count += Pixel(x, y) == color ? 1 : 0;
      }
    }
    return count;
  }

  TZTKBackBuffer FBuffer;
  TZTKOverlayView FView;
  TZTKGrid FGrid;
  TZTKGuidesCollection FGuides;
};

}  // namespace

TEST_F(ZTKGridGuidesOverlay, GridLinesStopBeforeTheDocumentsRightAndBottomEdges) {
  FGrid.SetElements({TZTKGridElement::Grid});
  FGrid.SetGridSize(10);
  Paint();
  for (int32_t y = 0; y < 50; y += 10) {
    SCOPED_TRACE(y);
    EXPECT_EQ(Pixel(5, y), GridColor);
    EXPECT_EQ(Pixel(99, y), GridColor);
    EXPECT_EQ(Pixel(100, y), 0u);
  }
  for (int32_t x = 0; x < 100; x += 10) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Pixel(x, 5), GridColor);
    EXPECT_EQ(Pixel(x, 49), GridColor);
    EXPECT_EQ(Pixel(x, 50), 0u);
  }
  // Both points would be set by a misplaced line: (5, 45) lies between rows and columns, and x =
  // 100 would be an eleventh column on the excluded right edge.
  EXPECT_EQ(Pixel(5, 45), 0u);
  EXPECT_EQ(Pixel(100, 5), 0u);
  // Five rows of 100 pixels and ten columns of 50, crossing in 50 pixels.
  EXPECT_EQ(CountColor(GridColor), 5 * 100 + 10 * 50 - 50);
}

TEST_F(ZTKGridGuidesOverlay, GridStaysInsideTheClipRectangle) {
  FGrid.SetElements({TZTKGridElement::Grid});
  FGrid.SetGridSize(10);
  // The three blank pixels below lie on grid lines (row 20, column 40, column 30), so the clip
  // alone keeps them empty. Its right edge is exclusive: column 40 is already outside.
  Paint({20, 20, 40, 40});
  EXPECT_EQ(Pixel(25, 20), GridColor);
  EXPECT_EQ(Pixel(15, 20), 0u);
  EXPECT_EQ(Pixel(40, 25), 0u);
  EXPECT_EQ(Pixel(30, 19), 0u);
}

TEST_F(ZTKGridGuidesOverlay, GridBelowOnePixelDrawsNothing) {
  FGrid.SetElements({TZTKGridElement::Grid});
  for (int32_t size : {0, -4}) {
    FGrid.SetGridSize(size);
    Paint();
    EXPECT_EQ(CountColor(GridColor), 0);
  }
}

TEST_F(ZTKGridGuidesOverlay, PositionsRoundToEvenAtQuarterScale) {
  FView.Scale = 0.25f;
  // 2 * 0.25 = 0.5 goes to 0 and 6 * 0.25 = 1.5 goes to 2; rounding halves up would give 1 for the
  // first.
  EXPECT_EQ(FView.ControlX(2), 0);
  EXPECT_EQ(FView.ControlX(6), 2);
  FView.OffsetVert = 10.5f;
  EXPECT_EQ(FView.ControlY(0), 10);
  // The sum is rounded, not its parts: 0.5 + 10.5 = 11, while rounding each to even first would
  // give 0 + 10.
  EXPECT_EQ(FView.ControlY(2), 11);
}

TEST_F(ZTKGridGuidesOverlay, VerticalGuideCrossesTheWholeControl) {
  FGrid.SetElements({TZTKGridElement::Guides});
  FGuides.Add(TZTKGuideOrientation::Vertical, 150);
  Paint();
  for (int32_t y = 0; y < 100; ++y) {
    EXPECT_EQ(Pixel(150, y), GuidesColor) << y;
  }
  EXPECT_EQ(CountColor(GuidesColor), 100);
}

TEST_F(ZTKGridGuidesOverlay, GuideOfATurnedViewTurnsWithIt) {
  auto turn = std::make_shared<TZTKAffineTransformation>();
  BuildTurn(*turn, 200, 100, {100, 50}, 90);
  // The lambda shares ownership of the transformation, so the view can call it for as long as it
  // holds Turn.
  FView.Turn = [turn](TPoint p) {
    TPoint q;
    turn->Transform(p.X, p.Y, q.X, q.Y);
    return q;
  };
  FGrid.SetElements({TZTKGridElement::Guides});
  FGuides.Add(TZTKGuideOrientation::Vertical, 110);
  Paint();
  // Ten pixels right of the centre column, turned clockwise: ten rows below the centre row.
  for (int32_t x = 0; x < 200; ++x) {
    EXPECT_EQ(Pixel(x, 60), GuidesColor) << x;
  }
  // 200 pixels, not the 100 of the buffer's height: a turned guide still reaches both edges of the
  // control.
  EXPECT_EQ(CountColor(GuidesColor), 200);
}

TEST_F(ZTKGridGuidesOverlay, GuidesAreDrawnLastOverTheGrid) {
  FGrid.SetElements({TZTKGridElement::Grid, TZTKGridElement::Guides});
  FGrid.SetGridSize(10);
  FGuides.Add(TZTKGuideOrientation::Vertical, 25);
  FGuides.Add(TZTKGuideOrientation::Horizontal, 20);
  Paint();
  // (25, 10) is also on a grid row and (30, 20) on a grid row and column, so the guide's colour
  // there proves the order.
  EXPECT_EQ(Pixel(25, 10), GuidesColor);
  EXPECT_EQ(Pixel(30, 20), GuidesColor);
  EXPECT_EQ(Pixel(30, 10), GridColor);
}

TEST_F(ZTKGridGuidesOverlay, PerspectiveWithoutItsPartsDrawsNothing) {
  FGrid.SetElements({TZTKGridElement::Perspective});
  Paint();
  EXPECT_EQ(CountColor(0), 200 * 100);
}

TEST_F(ZTKGridGuidesOverlay, EyeLevelBaseLineSpansTheBufferOnlyWithoutTheHorizontalFan) {
  FGrid.SetPerspectivePoint1({50, 10});
  FGrid.SetPerspectivePoint2({20, 40});
  FGrid.SetElements({TZTKGridElement::Perspective, TZTKGridElement::EPerspective});
  Paint();
  for (int32_t x = 0; x < 200; ++x) {
    EXPECT_EQ(Pixel(x, 40), GuidesColor) << x;  // the base line through P2
    EXPECT_EQ(Pixel(x, 10), GuidesColor) << x;  // the horizon through P1
  }
  // The horizon is row 10, so the tick reaches up six rows, to row 4.
  EXPECT_EQ(Pixel(50, 4), GuidesColor);  // the tick above the vanishing point
  EXPECT_EQ(Pixel(50, 3), 0u);

  TZTKBackBufferHelper(FBuffer).Clear(0);
  FGrid.SetElements({TZTKGridElement::Perspective, TZTKGridElement::EPerspective, TZTKGridElement::HPerspective});
  Paint();
  // The fan's base side lies on the same row, in the fan's colour.
  EXPECT_EQ(Pixel(0, 40), HColor);
  EXPECT_EQ(Pixel(199, 40), HColor);
}

TEST_F(ZTKGridGuidesOverlay, FansWithoutEyeLevelStayInsideTheImage) {
  FGrid.SetPerspectivePoint1({50, 0});
  FGrid.SetPerspectivePoint2({0, 40});
  FGrid.SetPerspectiveSpacing(10);
  FGrid.SetElements({TZTKGridElement::Perspective, TZTKGridElement::HPerspective});
  Paint();
  EXPECT_EQ(Pixel(0, 40), HColor);
  EXPECT_EQ(Pixel(99, 40), HColor);
  EXPECT_EQ(Pixel(101, 40), 0u);
  // The base side inside the image accounts for 100 pixels at most, so more than 200 means that
  // other fan lines were drawn too.
  EXPECT_GT(CountColor(HColor), 200);
  for (int32_t y = 0; y < 100; ++y) {
    EXPECT_EQ(Pixel(150, y), 0u) << y;
  }
}

TEST_F(ZTKGridGuidesOverlay, DamagedVanishingPointsPaintPromptly) {
  // Max - Min is 4294967295, which int32_t cannot hold, and at a spacing of 10 it spans about 429
  // million steps. A paint that walked them all would show as a hang, as no time is measured.
  constexpr int32_t Max = std::numeric_limits<int32_t>::max(), Min = std::numeric_limits<int32_t>::min();
  FGrid.SetPerspectivePoint1({Max, Min});
  FGrid.SetPerspectivePoint2({Min, Max});
  FGrid.SetPerspectiveSpacing(10);
  FGrid.SetElements({TZTKGridElement::Perspective, TZTKGridElement::HPerspective, TZTKGridElement::VPerspective,
                     TZTKGridElement::EPerspective});
  Paint();
  EXPECT_GT(CountColor(HColor) + CountColor(0xFF7F7F7F), 0);
}

// ====================================================================================
// The overlay on a turned view
// ====================================================================================

namespace {

class ZTKGridGuidesOverlayView : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TestApplication();
    FView = std::make_unique<TZTKCustomImageRotatingViewer>();
    FView->resize(300, 300);
    // Qt holds back the resize event of a widget that is not shown, so it is sent by hand.
    QResizeEvent resized(FView->size(), QSize());
    QCoreApplication::sendEvent(FView.get(), &resized);
    FDocument = std::make_unique<TZTKDocument>(nullptr, 100, 100, 72, TZTKColorMode::RGB8);
    FDocument->Layers().Add<TPatternLayer>();  // never the guides' blue in 100 x 100
    FView->SetDocument(FDocument.get());
    FView->Overlays().Add<TZTKGridGuidesOverlay>();
  }
  void TearDown() override {
    FView->SetDocument(nullptr);
    FView.reset();
    FDocument.reset();
    TEngineTest::TearDown();
  }
  void Paint() {
    QImage screen(FView->size(), QImage::Format_ARGB32_Premultiplied);
    FView->render(&screen);
  }
  // The rows and columns of the viewport that hold guide pixels.
  void GuidePixels(std::set<int32_t>& rows, std::set<int32_t>& columns) {
    TZTKBackBufferHelper helper(*FView->Buffer());
    const TRect v = FView->GetViewportRect();
    for (int32_t y = v.Top; y < v.Bottom; ++y) {
      for (int32_t x = v.Left; x < v.Right; ++x) {
        // A straight upright or level line leaves one entry in one set and its full length in the
        // other. The sets only grow, so the caller clears them between paints.
        if (helper.GetPixel(x, y) == GuidesColor) {
          rows.insert(y);
          columns.insert(x);
        }
      }
    }
  }

  std::unique_ptr<TZTKDocument> FDocument;
  std::unique_ptr<TZTKCustomImageRotatingViewer> FView;
};

}  // namespace

TEST_F(ZTKGridGuidesOverlayView, VerticalGuideLiesAcrossAQuarterTurnedView) {
  FDocument->Grid().SetElements({TZTKGridElement::Guides});
  FDocument->Guides().Add(TZTKGuideOrientation::Vertical, 70);
  std::set<int32_t> rows, columns;
  Paint();
  GuidePixels(rows, columns);
  EXPECT_EQ(columns.size(), 1u);  // unturned: one column over the whole height
  EXPECT_EQ(int32_t(rows.size()), FView->GetViewportRect().Height());

  FView->SetAngle(90);
  Paint();
  rows.clear();
  columns.clear();
  GuidePixels(rows, columns);
  EXPECT_EQ(rows.size(), 1u);  // turned: one row over the whole width
  EXPECT_EQ(int32_t(columns.size()), FView->GetViewportRect().Width());
  // 20 pixels right of the centre column turn to 20 rows below the centre row.
  const TPoint centre = FView->BitmapToControl({50, 50}, TRectRounding::Inside);
  // The centre is mapped after the turn, so the row is measured from where the view now shows (50,
  // 50); the tolerance of 1 takes up rounding.
  EXPECT_NEAR(*rows.begin(), centre.Y + 20, 1);
}
