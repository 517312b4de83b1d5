/*
 * Checks the mirror axes of the brush tool at two levels: which area they ask the view to repaint,
 * and which pixels they draw into its back buffer. Each test switches the axes on with Initialize,
 * moves, clears or paints them, then reads RepaintRect or single pixels. Repaint requests pile up
 * in the viewer until Render draws it, so a test that expects nothing due has to call Render
 * first.
 */
#include "tools/view/Velmira.Tools.Brush.Mirror.Overlay.h"

#include "engine/ZTK.Document.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <memory>

namespace {

using TMode = TBrushToolMirrorMode;

// Mirror axes in a hidden 200 x 100 viewer showing a 100 x 50 document.
class BrushToolMirrorOverlay : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Document = std::make_unique<TZTKDocument>(nullptr, 100, 50, 72, TZTKColorMode::RGB8);
    Viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
    Viewer->resize(200, 100);
    // Qt holds back the resize event of a hidden widget until it is shown, so it is sent by hand
    // to give the view its 200 x 100 size.
    QResizeEvent resized(Viewer->size(), QSize());
    QCoreApplication::sendEvent(Viewer.get(), &resized);
    Viewer->SetDocument(Document.get());
    // The viewer's collection holds the overlay; this pointer must not be used after
    // Viewer.reset().
    Overlay = &Viewer->Overlays().Add<TBrushToolMirrorOverlay>();
    Render();
  }
  void TearDown() override {
    // The view lets go of the document before either is freed, and the engine goes last.
    Viewer->SetDocument(nullptr);
    Viewer.reset();
    Document.reset();
    TEngineTest::TearDown();
  }
  void Render() {
    QImage screen(Viewer->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer->render(&screen);
  }
  // The repaint due for document strips, as the view maps them.
  TRect Strips(std::initializer_list<TRect> strips) {
    TRect due;
    for (TRect strip : strips) {
      Viewer->ImageToViewport(strip);
      // The first strip replaces the empty rectangle, as a union with it would pull the point 0,0
      // into the result.
      due = due.IsEmpty() ? strip
                          : TRect{std::min(due.Left, strip.Left), std::min(due.Top, strip.Top),
                                  std::max(due.Right, strip.Right), std::max(due.Bottom, strip.Bottom)};
    }
    return due;
  }

  std::unique_ptr<TZTKDocument> Document;
  std::unique_ptr<TZTKCustomImageRotatingViewer> Viewer;
  TBrushToolMirrorOverlay* Overlay = nullptr;
};

TEST_F(BrushToolMirrorOverlay, RepaintCoversBothStripsAroundTheCentre) {
  Overlay->Initialize(TMode::Vertical, {30, 20}, {0, 0, 255, 255});
  Overlay->Repaint();
  // Repaint asks for both axes even in Vertical mode: rows 19 and 20 and columns 29 and 30, with
  // right and bottom exclusive. The 99999 runs past the 100 x 50 document.
  EXPECT_EQ(Viewer->RepaintRect(), Strips({{-1, 19, 99999, 21}, {29, -1, 31, 99999}}));
}

TEST_F(BrushToolMirrorOverlay, SameCentreTwiceRepaintsOnce) {
  Overlay->Initialize(TMode::Vertical, {30, 20}, {0, 0, 255, 255});
  Overlay->SetCenter({40, 25});
  // Moving from x 30 to x 40 makes one strip from 30 - 1 to 40 + 1. Y changes from 20 to 25 as
  // well, but Vertical mode shows no horizontal axis, so no row strip is due.
  EXPECT_EQ(Viewer->RepaintRect(), Strips({{29, -1, 41, 99999}})) << "the vertical axis' sweep only";
  Render();
  Overlay->SetCenter({40, 25});
  EXPECT_TRUE(Viewer->RepaintRect().IsEmpty());
  EXPECT_EQ(Overlay->Center(), (TPoint{40, 25}));
}

TEST_F(BrushToolMirrorOverlay, ClearSwitchesOffOnce) {
  Overlay->Initialize(TMode::DualAxis, {30, 20}, {0, 0, 255, 255});
  Overlay->Clear();
  EXPECT_EQ(Overlay->Mode(), TMode::Off);
  EXPECT_FALSE(Viewer->RepaintRect().IsEmpty());
  Render();
  Overlay->Clear();
  EXPECT_TRUE(Viewer->RepaintRect().IsEmpty());
}

TEST_F(BrushToolMirrorOverlay, AxesSpanTheDocumentAndReachTheEdgeOfAPartialRepaint) {
  constexpr uint32_t Gray = 0xFF808080u, Line = 0xFF90CC36u;
  // The colour's first byte ends up lowest in the pixel: 0x36, 0xCC, 0x90, 255 reads back as
  // 0xFF90CC36.
  Overlay->Initialize(TMode::DualAxis, {30, 20}, {0x36, 0xCC, 0x90, 255});
  // The whole document inside the view, with room around it.
  Viewer->SetOffsetHorz(40);
  Viewer->SetOffsetVert(20);
  TZTKBackBufferHelper buffer(*Viewer->Buffer());
  buffer.Clear(Gray);
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  const TRect r = Viewer->GetBitmapRect();
  ASSERT_GT(r.Top, 0);
  ASSERT_LT(r.Bottom, 100);
  TPoint c{-1, -1};
  // The centre is at document row 20, so the top row meets just the vertical axis and a hit there
  // gives its column. The left column gives the row in the same way, and -1 remains if no axis was
  // drawn.
  for (int32_t x = r.Left; x < r.Right; ++x)
    if (buffer.GetPixel(x, r.Top) == Line) c.X = x;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    if (buffer.GetPixel(r.Left, y) == Line) c.Y = y;
  ASSERT_GE(c.X, 0);
  ASSERT_GE(c.Y, 0);
  // From the document's first to its last row and column, not beyond.
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    EXPECT_EQ(buffer.GetPixel(c.X, y), Line) << y;
  for (int32_t x = r.Left; x < r.Right; ++x)
    EXPECT_EQ(buffer.GetPixel(x, c.Y), Line) << x;
  EXPECT_EQ(buffer.GetPixel(c.X, r.Top - 1), Gray);
  EXPECT_EQ(buffer.GetPixel(c.X, r.Bottom), Gray);
  EXPECT_EQ(buffer.GetPixel(r.Left - 1, c.Y), Gray);
  EXPECT_EQ(buffer.GetPixel(r.Right, c.Y), Gray);

  // A repaint whose area ends on both axes draws them up to its last pixel, and no further.
  buffer.Clear(Gray);
  // Right and bottom of the area are exclusive, so the + 1 makes the crossing its last pixel.
  Overlay->Paint(*Viewer, {0, 0, c.X + 1, c.Y + 1});
  for (int32_t y = r.Top; y <= c.Y; ++y)
    EXPECT_EQ(buffer.GetPixel(c.X, y), Line) << y;
  for (int32_t x = r.Left; x <= c.X; ++x)
    EXPECT_EQ(buffer.GetPixel(x, c.Y), Line) << x;
  EXPECT_EQ(buffer.GetPixel(c.X, c.Y + 1), Gray);
  EXPECT_EQ(buffer.GetPixel(c.X + 1, c.Y), Gray);
}

}  // namespace
