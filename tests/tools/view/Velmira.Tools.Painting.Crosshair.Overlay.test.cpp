/*
 * Checks the painting crosshair, a circle of the brush's size with an optional small cross, by its
 * geometry, its pixels and the repaints it asks for. Draw sets position and size, Paint puts the
 * shape into the back buffer, and Clear hides it. The area painted last decides what a later Draw
 * or Clear has to repaint, so the order of Draw, Paint and Render matters in the tests.
 */
#include "tools/view/Velmira.Tools.Painting.Crosshair.Overlay.h"

#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <memory>

namespace {

constexpr uint32_t BackgroundGray = 0xFF808080u;

// A crosshair in a hidden 200 x 100 viewer whose back buffer is plain gray.
class PaintingToolCrosshairOverlay : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
    Viewer->resize(200, 100);
    QResizeEvent resized(Viewer->size(), QSize());
    QCoreApplication::sendEvent(Viewer.get(), &resized);
    Overlay = &Viewer->Overlays().Add<TPaintingToolCrosshairOverlay>();
    Render();
    // The gray goes in after Render, so that the view's own painting cannot cover it.
    Buffer().Clear(BackgroundGray);
  }
  void TearDown() override {
    Viewer.reset();
    TEngineTest::TearDown();
  }
  void Render() {
    QImage screen(Viewer->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer->render(&screen);
  }
  TZTKBackBufferHelper Buffer() { return TZTKBackBufferHelper(*Viewer->Buffer()); }

  std::unique_ptr<TZTKCustomImageRotatingViewer> Viewer;
  TPaintingToolCrosshairOverlay* Overlay = nullptr;
};

TEST_F(PaintingToolCrosshairOverlay, CircleIsTheBrushSizeButNeverBelowFourteen) {
  Overlay->Draw({50, 50}, 5, false);
  EXPECT_EQ(Overlay->Size(), 14);
  // Size 5 is raised to 14, which puts the box 7 pixels to each side of 50: 43 to 57.
  EXPECT_EQ(Overlay->CircleBox(), (TRect{43, 43, 57, 57}));
  Overlay->Draw({50, 50}, 40, false);
  EXPECT_EQ(Overlay->Size(), 40);
  Viewer->SetScale(2.0f);
  Overlay->Draw({50, 50}, 20, false);
  EXPECT_EQ(Overlay->CircleBox(), (TRect{30, 30, 70, 70})) << "20 viewport pixels each side at zoom 2";
}

TEST_F(PaintingToolCrosshairOverlay, CrossSpansFivePixelsEachSide) {
  Overlay->Draw({50, 50}, 40, true);
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  for (int32_t d = -5; d <= 5; ++d) {
    EXPECT_NE(Buffer().GetPixel(50 + d, 50), BackgroundGray) << d;
    EXPECT_NE(Buffer().GetPixel(50, 50 + d), BackgroundGray) << d;
  }
  // The cross ends at 45 and 55, so the next pixel on each arm is still gray. The circle of size
  // 40 is 20 pixels away and does not touch these four.
  EXPECT_EQ(Buffer().GetPixel(44, 50), BackgroundGray);
  EXPECT_EQ(Buffer().GetPixel(56, 50), BackgroundGray);
  EXPECT_EQ(Buffer().GetPixel(50, 44), BackgroundGray);
  EXPECT_EQ(Buffer().GetPixel(50, 56), BackgroundGray);
  EXPECT_NE(Buffer().GetPixel(30, 50), BackgroundGray) << "the circle's left edge";
}

TEST_F(PaintingToolCrosshairOverlay, MovingRepaintsTheOldPaintedAreaAndTheNewCircle) {
  Overlay->Draw({50, 50}, 20, true);
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{40, 40, 60, 60}));
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  Render();
  Overlay->Draw({100, 50}, 20, true);
  // The painted area is the circle's box grown by 2, here 38 to 62. Joined with the new box, 90 to
  // 110 by 40 to 60, it gives 38,38 to 110,62.
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{38, 38, 110, 62}));
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  Render();
  Overlay->Clear(true);
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{88, 38, 112, 62})) << "what was painted last";
  Render();
  Overlay->Clear(true);
  EXPECT_EQ(Viewer->RepaintRect(), TRect{}) << "nothing shown, nothing to repaint";
}

TEST_F(PaintingToolCrosshairOverlay, ConvertPosWithoutViewerKeepsThePoint) {
  // An overlay that belongs to no viewer has no zoom to apply, so points stay as they are and the
  // scale is 1.
  TPaintingToolCrosshairOverlay detached;
  EXPECT_EQ(detached.ConvertPos({12, -3}), (TPoint{12, -3}));
  EXPECT_EQ(detached.ImageViewerScale(), 1.0f);
}

}  // namespace
