/*
 * Checks the two brush outlines: the basic one, a circle computed from size and zoom, and the
 * precise one, traced from the brush tip's mask. Both get their brush through a settings callback
 * and keep the shape they built. A changed zoom makes the next Draw build it again, while a
 * changed brush is picked up after Invalidate. Painting inverts pixels of the back buffer, so the
 * tests start from one known gray and look for what differs.
 */
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"

#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t MidGray = 0xFF808080u; // every channel 128, which inverts to 255
constexpr uint32_t Inverted = 0xFFFFFFFFu;

// The values are copied as one block, row after row. The list must hold exactly width * height
// entries, and the rows must follow each other without padding.
TPaintCoreBuffer Mask(int32_t width, int32_t height, const std::vector<uint16_t>& values) {
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(width, height, TZTKColorFormat::Gray16);
  std::memcpy(mask.Data(), values.data(), values.size() * sizeof(uint16_t));
  return mask;
}

TEST(PaintingToolOutlinePoints, EdgeIsAboveTheThresholdBesideOneAtOrBelowIt) {
  // 4112 is outside the tip, 4113 inside; the mask's border counts as outside.
  const TPaintCoreBuffer mask = Mask(4, 4, {0,    0,    0,    0,     //
                                            0,    4113, 9000, 4112,  //
                                            0,    9000, 9000, 9000,  //
                                            9000, 9000, 9000, 9000});
  // The neighbours that count are left, right, above and below. Point 2,2 touches the 4112 at 3,1
  // just by its corner and is no edge, while 3,2 lies right under it and is one. Points come row
  // by row.
  EXPECT_EQ(TPaintingToolOutlinePreciseOverlay::OutlinePoints(mask.View()),
            (std::vector<TPoint>{{1, 1}, {2, 1}, {1, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
  // With no value above the threshold there is no inside and so no edge.
  EXPECT_TRUE(TPaintingToolOutlinePreciseOverlay::OutlinePoints(Mask(2, 1, {4112, 4112}).View()).empty());
  EXPECT_TRUE(TPaintingToolOutlinePreciseOverlay::OutlinePoints(TPaintCoreBufferView{}).empty());
}

// Outline overlays in a hidden 200 x 100 rotating viewer whose back buffer is plain gray, over
// an engine with its brush types; the tip is a round brush of FSize.
class PaintingToolOutlineOverlay : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    FPaintCore = std::make_unique<TPaintCore>(3);
    FPaintCore->Initialize();
    Viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
    Viewer->resize(200, 100);
    QResizeEvent resized(Viewer->size(), QSize());
    QCoreApplication::sendEvent(Viewer.get(), &resized);
    Basic = &Viewer->Overlays().Add<TPaintingToolOutlineBasicOverlay>();
    Precise = &Viewer->Overlays().Add<TPaintingToolOutlinePreciseOverlay>();
    // The casts give the list one element type, so that both overlays can be set up in the same
    // loop.
    for (TPaintingToolOutlineOverlay* overlay : {static_cast<TPaintingToolOutlineOverlay*>(Basic),
                                                 static_cast<TPaintingToolOutlineOverlay*>(Precise)})
      overlay->Initialize(*FPaintCore, [this] {
        // The callback reads FSize at each call, so a test changes the brush by assigning FSize.
        // The cast limits sizes to 0 to 65535.
        TPaintCorePaintSettings settings;
        settings.BrushSettings.Size_Size = uint16_t(FSize.load());
        return settings;
      });
    Render();
    Buffer().Clear(MidGray);
  }
  void TearDown() override {
    // The overlays were given the paint core and a callback into this fixture, so the viewer that
    // holds them goes first.
    Viewer.reset();
    FPaintCore.reset();
    TEngineTest::TearDown();
  }

  // The view paints itself, which leaves nothing due.
  void Render() {
    QImage screen(Viewer->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer->render(&screen);
  }
  TZTKBackBufferHelper Buffer() { return TZTKBackBufferHelper(*Viewer->Buffer()); }
  std::vector<TPoint> InvertedPixels() {
    std::vector<TPoint> pixels;
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 200; ++x)
        if (Buffer().GetPixel(x, y) != MidGray) {
          // A changed pixel must have been inverted exactly once: 128 becomes 255, and a second
          // pass would turn it into 0.
          EXPECT_EQ(Buffer().GetPixel(x, y), Inverted);
          pixels.push_back({x, y});
        }
    return pixels;
  }

  std::unique_ptr<TPaintCore> FPaintCore;
  std::unique_ptr<TZTKCustomImageRotatingViewer> Viewer;
  TPaintingToolOutlineBasicOverlay* Basic = nullptr;
  TPaintingToolOutlinePreciseOverlay* Precise = nullptr;
  std::atomic<int32_t> FSize{9};
};

TEST_F(PaintingToolOutlineOverlay, PreciseInvertsExactlyTheEdgePixelsAroundThePosition) {
  Precise->Draw(50, 40, true);
  const TRect box = Precise->GetOutlineRect({50, 40});
  EXPECT_EQ(Viewer->RepaintRect(), box) << "the new outline's box is due";
  ASSERT_FALSE(Precise->Points().empty());
  Precise->Paint(*Viewer, {0, 0, 200, 100});
  std::vector<TPoint> expected;
  // Points are relative to the outline's box, so its left and top bring them to viewport pixels.
  for (const TPoint& p : Precise->Points())
    expected.push_back({box.Left + p.X, box.Top + p.Y});
  // InvertedPixels scans row by row, and the vectors compare equal just in the same order.
  std::ranges::sort(expected, [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  EXPECT_EQ(InvertedPixels(), expected);

  // Hiding repaints what was painted, grown by 2 for the inverted edge.
  Render();
  Precise->Clear(true);
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{box.Left - 2, box.Top - 2, box.Right + 2, box.Bottom + 2}));
  Render();
  Precise->Clear(true);
  EXPECT_TRUE(Viewer->RepaintRect().IsEmpty()) << "nothing shown, nothing to repaint";
}

TEST_F(PaintingToolOutlineOverlay, BasicRadiusIsRoundedHalfTheSizeTimesTheScale) {
  const struct {
    int32_t Size;
    float Scale;
    int32_t Radius;
  } cases[] = {{9, 1.0f, 4}, {20, 1.5f, 15}, {5, 1.0f, 2}, {7, 1.0f, 4}, {3, 0.5f, 1}};
  // Halves round to the even number: size 9 gives 4.5 and radius 4, size 7 gives 3.5 and radius 4,
  // size 5 gives 2.5 and radius 2. The zoom is applied before rounding, as in 20 / 2 * 1.5 = 15.
  for (const auto& c : cases) {
    FSize = c.Size;
    Viewer->SetScale(c.Scale);
    // Without this the outline of the previous size would stay, since Draw alone does not notice a
    // new brush.
    Basic->Invalidate();
    Basic->Draw(100, 50, false);
    EXPECT_EQ(Basic->GetOutlineRect({100, 50}), (TRect{100 - c.Radius, 50 - c.Radius, 100 + c.Radius, 50 + c.Radius}))
        << c.Size << " at " << c.Scale;
  }
  FSize = 0;
  Basic->Invalidate();
  Basic->Draw(100, 50, false);
  EXPECT_TRUE(Basic->GetOutlineRect({100, 50}).IsEmpty()) << "a brush of size 0 shows nothing";
}

TEST_F(PaintingToolOutlineOverlay, ZoomRebuildsBothTurningOnlyThePrecise) {
  Basic->Draw(10, 10, false);
  Precise->Draw(10, 10, false);
  const TSize unscaled = Precise->BrushSize();
  Viewer->SetScale(2.0f);
  // No Invalidate here: Draw compares the zoom with the one the outline was built for.
  Basic->Draw(10, 10, false);
  Precise->Draw(10, 10, false);
  EXPECT_EQ(Basic->BuiltScale(), 2.0f);
  EXPECT_EQ(Precise->BuiltScale(), 2.0f);
  EXPECT_GT(Precise->BrushSize().cx, unscaled.cx);

  // A new brush shows only after Invalidate and the next Draw.
  FSize = 31;
  Basic->Draw(10, 10, false);
  // Still the old brush: size 9 at zoom 2 has radius 9, so the box runs from 1 to 19. Size 31 has
  // radius 31 and gives -21 to 41 below.
  EXPECT_EQ(Basic->GetOutlineRect({10, 10}), (TRect{1, 1, 19, 19}));
  Basic->Invalidate();
  Basic->Draw(10, 10, false);
  EXPECT_EQ(Basic->GetOutlineRect({10, 10}), (TRect{-21, -21, 41, 41}));

  Viewer->SetAngle(30);
  Basic->Draw(10, 10, false);
  Precise->Draw(10, 10, false);
  EXPECT_EQ(Precise->BuiltAngle(), 30);
  // A circle looks the same at any angle, so its box stays.
  EXPECT_EQ(Basic->GetOutlineRect({10, 10}), (TRect{-21, -21, 41, 41}));
}

TEST_F(PaintingToolOutlineOverlay, EmptyTipShowsNothing) {
  // A second Initialize replaces the callback from SetUp. Brush type 99 gives an empty tip, which
  // must lead to no points, an empty box and an untouched buffer.
  Precise->Initialize(*FPaintCore, [] {
    TPaintCorePaintSettings settings;
    settings.BrushSettings.General_BrushType = 99;
    return settings;
  });
  Precise->Draw(10, 10, true);
  EXPECT_TRUE(Precise->Points().empty());
  EXPECT_TRUE(Precise->GetOutlineRect({10, 10}).IsEmpty());
  Precise->Paint(*Viewer, {0, 0, 200, 100});
  EXPECT_TRUE(InvertedPixels().empty());
}

}  // namespace
