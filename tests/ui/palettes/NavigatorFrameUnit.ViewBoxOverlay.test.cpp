/*
 * Checks the view box from its calculation to its pixels. CalcViewBoxArea turns a canvas state and
 * a navigator state into a rectangle, TViewBoxOverlay keeps the rectangle and tells whether it
 * changed, and PaintViewBox outlines it in a buffer. The paint tests start from a zeroed buffer
 * and count coloured pixels, so stray or missing ones show up.
 */
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"

#include "engine/composite/ZTK.BackBuffer.h"
#include "view/ZTK.BackBufferHelper.h"

#include <gtest/gtest.h>

namespace ViewBoxOverlayTests {

constexpr uint32_t Red = 0xFFFF0000u;

TViewBoxSource Canvas(TRect viewport, float scale, int32_t documentWidth, float offsetHorz = 0, float offsetVert = 0) {
  return {true, viewport, offsetHorz, offsetVert, scale, documentWidth};
}

TEST(ViewBoxArea, CanvasViewportReducedToThePreviewAndMovedByItsOffsets) {
  const TViewBoxTarget navigator{true, 200, 11.0f, 0.0f};
  // The preview scale is 200 / 2000 = 0.1. The viewport is 800 / 2 * 0.1 = 40 wide and 600 / 2 *
  // 0.1 = 30 high, and starts at the navigator's offset of 11.
  EXPECT_EQ(CalcViewBoxArea(Canvas({0, 0, 800, 600}, 2.0f, 2000), navigator), (TRect{11, 0, 51, 30}));
  // Scrolled canvas: offsets are negative when the document starts left of the viewport.
  EXPECT_EQ(CalcViewBoxArea(Canvas({0, 0, 800, 600}, 2.0f, 2000, -400.0f, -200.0f), navigator),
            (TRect{31, 10, 71, 40}));
  // A preview never enlarges: a preview wider than the document keeps document pixels.
  EXPECT_EQ(CalcViewBoxArea(Canvas({0, 0, 100, 50}, 1.0f, 100), TViewBoxTarget{true, 300, 0.0f, 0.0f}),
            (TRect{0, 0, 100, 50}));
}

TEST(ViewBoxArea, EmptyWithoutDocumentsOrWithAZeroScale) {
  const TViewBoxTarget navigator{true, 200, 0.0f, 0.0f};
  EXPECT_EQ(CalcViewBoxArea(TViewBoxSource{}, navigator), TRect{});
  EXPECT_EQ(CalcViewBoxArea(Canvas({0, 0, 800, 600}, 2.0f, 2000), TViewBoxTarget{}), TRect{});
  // Zoom and document width are both divisors, so a zero in either has to give an empty area.
  EXPECT_EQ(CalcViewBoxArea(Canvas({0, 0, 800, 600}, 0.0f, 2000), navigator), TRect{});
  EXPECT_EQ(CalcViewBoxArea(Canvas({0, 0, 800, 600}, 1.0f, 0), navigator), TRect{});
  EXPECT_EQ(CaptureViewBoxSource(nullptr).HasDocument, false);
  EXPECT_EQ(CaptureViewBoxTarget(nullptr).HasDocument, false);
}

TEST(ViewBoxOverlay, UpdateAnswersWhetherTheAreaChanged) {
  TViewBoxOverlay overlay;
  EXPECT_EQ(overlay.Area(), TRect{});
  EXPECT_EQ(overlay.LineWidth, TViewBoxOverlayLineWidth::Thick);
  // The order is blue, green, red, alpha, so a fresh overlay is opaque red until a colour is set.
  EXPECT_EQ(overlay.LineColor, (TColorRGBA8{0, 0, 255, 255}));
  EXPECT_TRUE(overlay.Update({11, 0, 51, 30}));
  // The same area again answers false, which lets a caller skip a needless repaint.
  EXPECT_FALSE(overlay.Update({11, 0, 51, 30}));
  EXPECT_EQ(overlay.Area(), (TRect{11, 0, 51, 30}));
  overlay.Clear();
  EXPECT_EQ(overlay.Area(), TRect{});
}

class ViewBoxPaint : public testing::Test {
protected:
  ViewBoxPaint() {
    Buffer.SetSize(20, 10, TZTKColorFormat::RGBA8);
    TZTKBackBufferHelper(Buffer).Clear(0);
  }
  uint32_t Pixel(int32_t x, int32_t y) { return TZTKBackBufferHelper(Buffer).GetPixel(x, y); }
  int32_t CountRed() {
    int32_t count = 0;
    for (int32_t y = 0; y < Buffer.Height(); ++y)
      for (int32_t x = 0; x < Buffer.Width(); ++x)
        count += Pixel(x, y) == Red;
    return count;
  }
  TZTKBackBuffer Buffer;
};

TEST_F(ViewBoxPaint, ThinDrawsOneOutlineAndThickTwo) {
  PaintViewBox(Buffer, {2, 2, 8, 7}, TViewBoxOverlayLineWidth::Thin, Red);
  EXPECT_EQ(Pixel(2, 2), Red);
  EXPECT_EQ(Pixel(8, 7), Red);
  EXPECT_EQ(Pixel(3, 3), 0u);
  // Right and bottom edges are drawn too, so the box covers 7x6 pixels and its outline has 22.
  EXPECT_EQ(CountRed(), 2 * 6 + 2 * 5);

  TZTKBackBufferHelper(Buffer).Clear(0);
  PaintViewBox(Buffer, {2, 2, 8, 7}, TViewBoxOverlayLineWidth::Thick, Red);
  EXPECT_EQ(Pixel(3, 3), Red);
  EXPECT_EQ(Pixel(7, 6), Red);
  EXPECT_EQ(Pixel(4, 4), 0u);
  // The second outline lies one pixel inside, from 3, 3 to 7, 6, and adds 14 pixels for 36 in all.
  EXPECT_EQ(CountRed(), 2 * 6 + 2 * 5 + 2 * 4 + 2 * 3);
}

TEST_F(ViewBoxPaint, ClippedToTheBufferAndNothingWhenOutsideOrEmpty) {
  // The box is cut to the buffer before it is outlined, so its lines run along the buffer's border
  // instead of falling outside.
  PaintViewBox(Buffer, {-5, -5, 100, 100}, TViewBoxOverlayLineWidth::Thin, Red);
  EXPECT_EQ(Pixel(0, 0), Red);
  EXPECT_EQ(Pixel(19, 9), Red);
  EXPECT_EQ(Pixel(1, 1), 0u);

  TZTKBackBufferHelper(Buffer).Clear(0);
  PaintViewBox(Buffer, {30, 20, 40, 30}, TViewBoxOverlayLineWidth::Thick, Red);
  PaintViewBox(Buffer, {-40, -30, -30, -20}, TViewBoxOverlayLineWidth::Thick, Red);
  // Equal left and right count as empty, although the right edge is otherwise drawn. One count
  // covers all three calls, as none may leave a pixel.
  PaintViewBox(Buffer, {5, 5, 5, 8}, TViewBoxOverlayLineWidth::Thick, Red);
  EXPECT_EQ(CountRed(), 0);
}

} // namespace ViewBoxOverlayTests
