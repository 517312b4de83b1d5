/*
 * Checks a shape overlay at three levels: the items its Add methods store, the area those items
 * claim, and the pixels that painting leaves in the viewer's back buffer. Most pixel tests start
 * from a plain gray buffer and call the overlay's Paint directly, so the only changes are inverted
 * shape pixels. Some compare the whole buffer with the same shape drawn by the buffer helper
 * itself. Because shapes invert what lies beneath, the buffer has to be gray again before each new
 * drawing.
 */
#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <memory>
#include <vector>

namespace {

constexpr uint32_t Gray = 0xFF808080u;  // every channel 128, which inverts to 255
constexpr uint32_t White = 0xFFFFFFFFu;

using TKind = TBaseToolShapeOverlayKind;

// A shape overlay in a hidden 200 x 100 rotating viewer whose back buffer is plain gray.
class ToolsShapeOverlay : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
    Viewer->resize(200, 100);
    // Qt holds back the resize event of a hidden widget until it is shown, so the test delivers
    // one by hand.
    QResizeEvent resized(Viewer->size(), QSize());
    QCoreApplication::sendEvent(Viewer.get(), &resized);
    Overlay = &Viewer->Overlays().Add<TBaseToolShapeOverlay>();
    // Painting first uses up the repaint area left by the setup; the gray fill then replaces
    // whatever that painting put in the buffer.
    Render();
    Buffer().Clear(Gray);
  }
  void TearDown() override {
    Viewer.reset();
    TEngineTest::TearDown();
  }

  // The view paints itself, which leaves nothing due.
  void Render() {
    QImage screen(Viewer->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer->render(&screen);
  }
  TZTKBackBufferHelper Buffer() { return TZTKBackBufferHelper(*Viewer->Buffer()); }
  void Paint() { Overlay->Paint(*Viewer, {0, 0, 200, 100}); }
  // The pixels of the buffer, row by row.
  std::vector<uint32_t> Pixels() {
    // Holds 200 x 100 = 20000 values, with the pixel (x, y) at index y * 200 + x.
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 200; ++x)
        pixels.push_back(Buffer().GetPixel(x, y));
    return pixels;
  }
  // The pixels after draw ran on a gray buffer of its own.
  template <class F>
  std::vector<uint32_t> Reference(F draw) {
    // Draws in the viewer's own buffer, so earlier pixels are lost. The second clear hands the
    // buffer back gray for the overlay's turn.
    Buffer().Clear(Gray);
    TZTKBackBufferHelper helper = Buffer();
    draw(helper);
    std::vector<uint32_t> pixels = Pixels();
    Buffer().Clear(Gray);
    return pixels;
  }

  std::unique_ptr<TZTKCustomImageRotatingViewer> Viewer;
  // Owned by the viewer's overlay list, so it dangles once Viewer is reset.
  TBaseToolShapeOverlay* Overlay = nullptr;
};

}  // namespace

TEST_F(ToolsShapeOverlay, RectanglesAreNormalisedAndRoundedByTheirRadii) {
  // Corners given in reverse are stored as 0, 0, 10, 10. For the other two, one radius above zero
  // is enough to make a rounded rectangle, even with the other at 0.
  Overlay->AddRectangle(10, 10, 0, 0);
  Overlay->AddRectangle(0, 0, 10, 10, 3, 0);
  Overlay->AddRectangle(0, 0, 10, 10, 0, 2);
  EXPECT_EQ(Overlay->Items(), (std::vector<TBaseToolShapeOverlayItem>{{TKind::Rectangle, 0, 0, 10, 10},
                                                                      {TKind::RoundRect, 0, 0, 10, 10, 3, 0},
                                                                      {TKind::RoundRect, 0, 0, 10, 10, 0, 2}}));
}

TEST_F(ToolsShapeOverlay, APolygonIsClosedByItsLastLine) {
  // Three points give three lines, the last from (5, 8) back to (0, 0). By the same rule no points
  // give no line, and a single point gives one line from that point to itself.
  Overlay->AddPolygon({{0, 0}, {10, 0}, {5, 8}});
  EXPECT_EQ(Overlay->Items(), (std::vector<TBaseToolShapeOverlayItem>{
                                  {TKind::Line, 0, 0, 10, 0}, {TKind::Line, 10, 0, 5, 8}, {TKind::Line, 5, 8, 0, 0}}));
  Overlay->Clear();
  Overlay->AddPolygon({});
  EXPECT_TRUE(Overlay->Items().empty());
  Overlay->AddPolygon({{4, 4}});
  EXPECT_EQ(Overlay->Items(), (std::vector<TBaseToolShapeOverlayItem>{{TKind::Line, 4, 4, 4, 4}}));
}

TEST_F(ToolsShapeOverlay, ItemsWidenTheirAreaByTheLinesWidth) {
  const struct {
    const char* Name;
    TBaseToolShapeOverlayItem Item;
    TRect Expected;
  } cases[] = {
      {"horizontal line", {TKind::Line, 0, 5, 10, 5}, {-2, 2, 12, 8}},
      {"vertical line", {TKind::Line, 5, 10, 5, 0}, {2, -2, 8, 12}},
      {"zero-length line", {TKind::Line, 5, 5, 5, 5}, {3, 3, 7, 7}},
      {"empty ellipse", {TKind::Ellipse, 5, 5, 5, 9}, {}},
      {"ellipse", {TKind::Ellipse, 20, 10, 0, 0}, {-2, -2, 22, 12}},
      {"curve by its start and first control point", {TKind::Bezier, 0, 0, 10, 10, 50, 50, 90, 0}, {-2, -2, 12, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // This overlay belongs to no viewer, so the area has to come from the items alone.
    TBaseToolShapeOverlay overlay;
    const auto& [kind, x1, y1, x2, y2, x3, y3, x4, y4] = c.Item;
    switch (kind) {
      case TKind::Line:
        overlay.AddLine(x1, y1, x2, y2);
        break;
      case TKind::Ellipse:
        overlay.AddEllipse(x1, y1, x2, y2);
        break;
      default:
        overlay.AddBezier(x1, y1, x2, y2, x3, y3, x4, y4);
        break;
    }
    // Holds for the empty ellipse too: it is stored as an item but adds no area.
    EXPECT_EQ(overlay.Items().size(), 1u);
    EXPECT_EQ(overlay.ItemsRect(), c.Expected);
  }
}

TEST_F(ToolsShapeOverlay, ClearThenRepaintErasesTheOldAreaOnce) {
  Overlay->AddLine(0, 5, 10, 5);
  Paint();
  // Painting records 2 around the line, y from 3 to 7, while the area to erase below is the item's
  // wider one, y from 2 to 8.
  EXPECT_EQ(Overlay->LastPaintRect(), (TRect{-2, 3, 12, 7}));
  Overlay->Clear();
  Overlay->Repaint();
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{-2, 2, 12, 8}));
  EXPECT_TRUE(Overlay->ItemsRect().IsEmpty());
  EXPECT_TRUE(Overlay->LastPaintRect().IsEmpty());
  // The view paints what was due; a second repaint has nothing left to erase.
  Render();
  // Asserted so that the last check can only fail because of the second Repaint, not because of
  // area left over from the first.
  ASSERT_TRUE(Viewer->RepaintRect().IsEmpty());
  Overlay->Repaint();
  EXPECT_TRUE(Viewer->RepaintRect().IsEmpty());
}

TEST_F(ToolsShapeOverlay, LinesInvertWithoutTheirLastPixel) {
  Overlay->AddLine(0, 5, 10, 5);
  Paint();
  for (int32_t x = 0; x < 10; ++x)
    EXPECT_EQ(Buffer().GetPixel(x, 5), White) << x;
  // The end point is left out, so x = 0 to 9 are inverted and 10 is not. Lines joined end to end
  // therefore do not invert their shared point twice.
  EXPECT_EQ(Buffer().GetPixel(10, 5), Gray);
  EXPECT_EQ(Buffer().GetPixel(0, 4), Gray);
}

TEST_F(ToolsShapeOverlay, ShapesDrawAsTheBufferDrawsThem) {
  const struct {
    const char* Name;
    void (*Add)(TBaseToolShapeOverlay&);
    void (*Draw)(TZTKBackBufferHelper&);
  } cases[] = {
      // Round(10 x 2 pi) = 63 segments, as the buffer's own ellipse.
      {"ellipse", [](TBaseToolShapeOverlay& o) { o.AddEllipse(0, 0, 20, 10); },
       [](TZTKBackBufferHelper& h) { h.Ellipse(0, 0, 20, 10, White, TZTKDrawMode::Invert, false); }},
      {"rectangle", [](TBaseToolShapeOverlay& o) { o.AddRectangle(30, 40, 2, 3); },
       [](TZTKBackBufferHelper& h) { h.Rectangle(2, 3, 30, 40, White, TZTKDrawMode::Invert, false); }},
      {"curve", [](TBaseToolShapeOverlay& o) { o.AddBezier(10, 90, 40, 10, 120, 10, 150, 90); },
       [](TZTKBackBufferHelper& h) { h.Bezier(10, 90, 40, 10, 120, 10, 150, 90, White, TZTKDrawMode::Invert, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<uint32_t> expected = Reference(c.Draw);
    Overlay->Clear();
    c.Add(*Overlay);
    Paint();
    EXPECT_EQ(Pixels(), expected);
  }
}

TEST_F(ToolsShapeOverlay, ARoundedRectangleHasStraightEdgesBetweenItsCorners) {
  Overlay->AddRectangle(10, 10, 50, 30, 5, 4);
  Paint();
  EXPECT_EQ(Buffer().GetPixel(30, 10), White);  // top edge
  EXPECT_EQ(Buffer().GetPixel(50, 20), White);  // right edge
  EXPECT_EQ(Buffer().GetPixel(10, 10), Gray);   // the corner itself is rounded off
  // Radii 5 and 4 give a corner box from (10, 10) to (15, 14), and the loops visit only its
  // inside. Some inverted pixel is enough, so the exact course of the curve stays open.
  int32_t curve = 0;  // pixels of the top-left curve, inside the corner's box
  for (int32_t y = 11; y < 14; ++y)
    for (int32_t x = 11; x < 15; ++x)
      curve += Buffer().GetPixel(x, y) == White;
  EXPECT_GT(curve, 0);
  EXPECT_EQ(Overlay->LastPaintRect(), (TRect{8, 8, 52, 32}));
}

TEST_F(ToolsShapeOverlay, ShapesFollowATurnedViewWhenAsked) {
  Viewer->SetAngle(90);
  // Worked out after the angle is set, so both end points are already turned by 90 degrees when
  // the reference line is drawn.
  const TPoint a = Viewer->RotateViewportPoint({60, 40}), b = Viewer->RotateViewportPoint({90, 40});
  const std::vector<uint32_t> turned =
      Reference([&](TZTKBackBufferHelper& h) { h.Line(a.X, a.Y, b.X, b.Y, White, TZTKDrawMode::Invert, false); });
  Overlay->AddLine(60, 40, 90, 40);
  Paint();
  // By default the line ignores the view's angle. The buffer is then cleared, since a second
  // inverting pass would otherwise mix with the first.
  EXPECT_NE(Pixels(), turned);
  Buffer().Clear(Gray);
  Overlay->FRotateWithViewer = true;
  Paint();
  EXPECT_EQ(Pixels(), turned);
  EXPECT_EQ(Overlay->ImageViewerAngle(), 90);
}

TEST_F(ToolsShapeOverlay, NothingIsDrawnWhenHiddenOrOnAnEmptyBuffer) {
  Overlay->AddLine(0, 5, 10, 5);
  Overlay->Visible = false;
  Paint();
  EXPECT_EQ(Buffer().GetPixel(0, 5), Gray);
  // Made visible again, so that the empty buffer is the only reason left for painting nothing.
  Overlay->Visible = true;
  Viewer->Buffer()->SetSize(0, 0, TZTKColorFormat::RGBA8);
  Paint();
  EXPECT_TRUE(Overlay->LastPaintRect().IsEmpty());
}

TEST_F(ToolsShapeOverlay, ScaleAndAngleComeFromTheViewer) {
  // Without a viewer the overlay falls back to scale 1 and angle 0.
  const TBaseToolShapeOverlay alone;
  EXPECT_EQ(alone.ImageViewerScale(), 1.0f);
  EXPECT_EQ(alone.ImageViewerAngle(), 0);
  Viewer->SetAngle(30);
  Viewer->SetScale(2.0f);
  EXPECT_EQ(Overlay->ImageViewerScale(), 2.0f);
  EXPECT_EQ(Overlay->ImageViewerAngle(), 30);
}

TEST_F(ToolsShapeOverlay, TheToolHearsWhenTheViewerFreesItsOverlay) {
  int destroyed = 0;
  // The callback captures a local counter by reference, so the viewer is freed inside the test
  // while that counter still exists; the later reset in TearDown finds an empty pointer and does
  // nothing.
  Overlay->OnDestroy = [&](TZTKCustomOverlay& sender) {
    EXPECT_EQ(&sender, Overlay);
    ++destroyed;
  };
  Viewer.reset();
  EXPECT_EQ(destroyed, 1);
}
