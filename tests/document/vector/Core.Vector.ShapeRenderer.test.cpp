/*
 * Checks the shapes a vector renderer draws and the figures built on top of them. The shape tests
 * draw on Gray8 buffers and count covered pixels, so widths and radii can be read off as rows and
 * columns. The figure tests follow a point from the -1..1 square into a target rectangle, then a
 * colour value into a mix of two colours, and finally whole groups of figures into pixels. A
 * renderer keeps its mode, colours and line width when it is attached to another target.
 */
#include "document/vector/Core.Vector.ShapeRenderer.h"

#include "document/vector/Core.Vector.FigureRenderer.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/vector/Core.Vector.VectorTest.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using RenderMode = TVectorShapeRendererMode;

// The counting helpers read one byte per pixel and so suit Gray8 buffers. Any value above 0
// counts, so a faintly touched edge pixel weighs as much as a full one.
class ShapeRenderer : public TEngineTest {
protected:
  // Pixels of row y that are covered at all.
  static int32_t CoveredInRow(const TZTKBuffer& buffer, int32_t y) {
    int32_t n = 0;
    for (int32_t x = 0; x < buffer.Width(); ++x)
      n += PixelAt<uint8_t>(buffer, x, y) != 0;
    return n;
  }
  // Measures how thick horizontal strokes are: each row touched at column x adds one.
  static int32_t CoveredInColumn(const TZTKBuffer& buffer, int32_t x) {
    int32_t n = 0;
    for (int32_t y = 0; y < buffer.Height(); ++y)
      n += PixelAt<uint8_t>(buffer, x, y) != 0;
    return n;
  }
  // Stops at the first row with ink. A buffer without rows counts as blank.
  static bool Blank(const TZTKBuffer& buffer) {
    for (int32_t y = 0; y < buffer.Height(); ++y)
      if (CoveredInRow(buffer, y) != 0)
        return false;
    return true;
  }
  // Equal channels make the channel order irrelevant, and alpha 255 lets the value reach a grey
  // target undiluted.
  static TColorRGBA8 Grey(uint8_t v) { return {v, v, v, 255}; }
};

TEST_F(ShapeRenderer, LineWidthHoldsForOneLineOnly) {
  auto buffer = ClearBuffer(40, 40, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(RenderMode::StrokeOnly);
  renderer.SetLineColor(Grey(255));
  renderer.SetLineWidth(1);
  renderer.Attach(*buffer);
  // Centred on 10.5, a width of 5 spans 8..13 and fills exactly five rows. On a whole number it
  // would touch six.
  renderer.Line(0, 10.5f, 40, 10.5f, 5);
  EXPECT_EQ(CoveredInColumn(*buffer, 20), 5);
  EXPECT_EQ(renderer.LineWidth(), 1);
  // Drawn with the renderer's own width of 1. Column 20 crosses the top edge at 20..21 and the
  // bottom edge at 35..36 but neither side; if the width of 5 had stuck, it would count ten more
  // rows instead of two.
  renderer.Rectangle(10.5f, 20.5f, 30.5f, 35.5f);
  EXPECT_EQ(CoveredInColumn(*buffer, 20), 5 + 2);  // one pixel at the top and the bottom edge
}

// A line has no area, so in fill mode even an explicit width of 4 draws nothing. The same goes for
// a polygon of two points, and an empty list must be accepted.
TEST_F(ShapeRenderer, FillOnlyLineAndTwoPointPolygonDrawNothing) {
  auto buffer = ClearBuffer(20, 20, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(RenderMode::FillOnly);
  renderer.SetFillColor(Grey(255));
  renderer.SetLineWidth(3);
  renderer.Attach(*buffer);
  renderer.Line(0, 5, 20, 5, 4);
  renderer.Polygon({{2, 2}, {18, 18}});
  renderer.Polygon({});
  EXPECT_TRUE(Blank(*buffer));
  // The mode changes while the buffer stays attached. As a stroke, the two-point polygon becomes a
  // visible line from 2 to 18.
  renderer.SetMode(RenderMode::StrokeOnly);
  renderer.SetLineColor(Grey(255));
  renderer.Polygon({{2, 10}, {18, 10}});
  EXPECT_GT(CoveredInRow(*buffer, 10), 10);
}

// The radius of 100 is cut to 10, half the shorter side of 20, so both buffers must match pixel
// for pixel. The short sides are then half circles: the corner is empty while row 10 still spans
// all 40 pixels.
TEST_F(ShapeRenderer, RoundRectRadiusIsReducedToFit) {
  auto large = ClearBuffer(40, 20, TZTKColorFormat::Gray8), fitting = ClearBuffer(40, 20, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(RenderMode::FillOnly);
  renderer.Attach(*large);
  renderer.RoundRect(0, 0, 40, 20, 100);
  renderer.Attach(*fitting);
  renderer.RoundRect(0, 0, 40, 20, 10);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 40; ++x)
      EXPECT_EQ(PixelAt<uint8_t>(*large, x, y), PixelAt<uint8_t>(*fitting, x, y)) << x << "," << y;
  EXPECT_EQ(PixelAt<uint8_t>(*large, 0, 0), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*large, 20, 10), 255);
  EXPECT_EQ(CoveredInRow(*large, 10), 40);
}

// One negative radius is enough to drop the shape, whether it is the first or the second of the
// pair.
TEST_F(ShapeRenderer, NegativeRadiiDrawNothing) {
  auto buffer = ClearBuffer(20, 20, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer;
  renderer.SetLineWidth(2);
  renderer.Attach(*buffer);
  renderer.RoundRect(0, 0, 20, 20, -4);
  renderer.RoundRect(0, 0, 20, 20, 3, -4);
  renderer.Ellipse(10, 10, -5, 5);
  renderer.Arc(10, 10, 5, -5, 0, 3);
  EXPECT_TRUE(Blank(*buffer));
}

TEST_F(ShapeRenderer, EllipseAndArc) {
  auto buffer = ClearBuffer(40, 40, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(RenderMode::FillOnly);
  renderer.Attach(*buffer);
  renderer.Ellipse(20, 20, 10, 5);
  // The radii 10 and 5 give a width of 20 and a height of 10. The tolerance of 2 allows for faint
  // pixels at either end.
  EXPECT_NEAR(CoveredInRow(*buffer, 20), 20, 2);
  EXPECT_NEAR(CoveredInColumn(*buffer, 20), 10, 2);

  auto arc = ClearBuffer(40, 40, TZTKColorFormat::Gray8);
  renderer.SetMode(RenderMode::StrokeOnly);
  renderer.SetLineColor(Grey(255));
  renderer.SetLineWidth(2);
  renderer.Attach(*arc);
  // The upper half: from pi clockwise down to 0 in AGG's y-down angles.
  renderer.Arc(20, 20, 10, 10, 0, 3.14159265f);
  // Angles 0 to pi pass through pi/2, and as y grows downwards that point lies at y = 20 + 10 =
  // 30. The opposite point at y = 10 stays blank.
  EXPECT_NE(PixelAt<uint8_t>(*arc, 20, 30), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*arc, 20, 10), 0);
}

TEST_F(ShapeRenderer, FigurePointsMapIntoTheRectangleHalvesToEven) {
  struct Case {
    TFloatPoint P;
    float X1, Y1, X2, Y2;
    TPoint Offset, Expected;
  };
  const Case cases[] = {
      {{-1, -1}, 0, 0, 100, 50, {0, 0}, {0, 0}},
      {{1, 1}, 0, 0, 100, 50, {0, 0}, {100, 50}},
      {{1, 1}, 0, 0, 100, 50, {10, 20}, {90, 30}},
      {{0, 0}, 0, 0, 5, 5, {0, 0}, {2, 2}},      // 2.5
      {{0, 0}, 0, 0, 7, 7, {0, 0}, {4, 4}},      // 3.5
      {{0.5f, 0}, 0, 0, 2, 2, {0, 0}, {2, 1}},   // 1.5
      {{-1, 1}, 100, 50, 0, 0, {0, 0}, {100, 0}},  // a reversed rectangle
      {{std::numeric_limits<float>::quiet_NaN(), 1}, 0, 0, 100, 50, {3, 0}, {-3, 50}},  // not a number: 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(TVectorFigureRenderer::MapPoint(c.P, c.X1, c.Y1, c.X2, c.Y2, c.Offset), c.Expected)
        << c.P.X << "," << c.P.Y << " into " << c.X2 << "x" << c.Y2;
}

// Value 0 gives the foreground, 255 the background, and the alphas 7 and 9 are ignored in favour
// of 255.
TEST_F(ShapeRenderer, FigureColourMixesForegroundAndBackground) {
  const TColorRGBA8 f{10, 200, 40, 7}, b{250, 0, 100, 9};
  // For 128 this yields 130, 99 and 70. At 0 it would turn 200 over 0 into 200 × 255 >> 8 = 199,
  // so the exact 200 expected below shows that 0 takes the foreground unmixed.
  const auto mix = [](int F, int B, int c) { return uint8_t((B * 256 + (F - B) * (255 - c)) >> 8); };
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(0, RenderMode::FillOnly, f, b), (TColorRGBA8{10, 200, 40, 255}));
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(255, RenderMode::FillOnly, f, b), (TColorRGBA8{250, 0, 100, 255}));
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(128, RenderMode::FillOnly, f, b),
            (TColorRGBA8{mix(10, 250, 128), mix(200, 0, 128), mix(40, 100, 128), 255}));
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(128, RenderMode::FillAndStroke, f, b),
            TVectorFigureRenderer::FigureColor(128, RenderMode::FillOnly, f, b));
  // In stroke mode 128 and 255 both give the plain foreground, while 127 is still mixed, so the
  // switch lies between 127 and 128.
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(128, RenderMode::StrokeOnly, f, b), (TColorRGBA8{10, 200, 40, 255}));
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(255, RenderMode::StrokeOnly, f, b), (TColorRGBA8{10, 200, 40, 255}));
  EXPECT_EQ(TVectorFigureRenderer::FigureColor(127, RenderMode::StrokeOnly, f, b),
            (TColorRGBA8{mix(10, 250, 127), mix(200, 0, 127), mix(40, 100, 127), 255}));
}

TEST_F(ShapeRenderer, FigureDrawsItsElementsAsOneOutlineAndRestoresColours) {
  // Declared before the renderer, so it is destroyed after it; the renderer is still attached to
  // this bitmap when the test ends.
  TZTKBitmap bitmap;
  bitmap.SetSize(60, 60, TZTKColorFormat::RGBA8);
  TVectorFigureGroup group;
  TVectorFigure square{0, 255, {}};
  square.AddPath({TVectorFigurePathKind::Rect, {-1, -1}, {0, 0}, {}, {}, {}});
  square.AddPath({TVectorFigurePathKind::Start, {}, {}, {}, {}, {}});
  group.AddFigure(square);
  TVectorFigure second{255, 255, {}};
  second.AddPath({TVectorFigurePathKind::Rect, {0, 0}, {1, 1}, {}, {}, {}});
  group.AddFigure(second);
  const TVectorFigureGroup copy = group;
  EXPECT_EQ(copy, group);

  TVectorFigureRenderer renderer(RenderMode::FillOnly);
  const TColorRGBA8 fill{1, 2, 3, 4}, line{5, 6, 7, 8};
  renderer.SetFillColor(fill);
  renderer.SetLineColor(line);
  renderer.Attach(bitmap, {10, 10, 60, 60}, false);
  // The rectangle is given in bitmap coordinates, and the area's corner at 10,10 is taken off
  // while mapping. The middle of 10..50 is 30, where the two squares meet. Left in, the offset
  // would move the first square to 20..40 and leave (15,15) blank.
  renderer.Figure(group, 10, 10, 50, 50, {0, 0, 255, 255}, {255, 0, 0, 255});
  // Figure sets its own colours for each figure, so the caller's have to be back afterwards.
  EXPECT_EQ(renderer.FillColor(), fill);
  EXPECT_EQ(renderer.LineColor(), line);
  renderer.Detach();
  const std::vector<TColorRGBA8> pixels = ReadPixels<TColorRGBA8>(bitmap);
  const auto at = [&](int32_t x, int32_t y) { return pixels[std::size_t(y * 60 + x)]; };
  EXPECT_EQ(at(15, 15), (TColorRGBA8{0, 0, 255, 255}));  // foreground square 10..30
  EXPECT_EQ(at(29, 29), (TColorRGBA8{0, 0, 255, 255}));
  EXPECT_EQ(at(35, 45), (TColorRGBA8{255, 0, 0, 255}));  // background square 30..50
  EXPECT_EQ(at(9, 15), (TColorRGBA8{0, 0, 0, 0}));
  EXPECT_EQ(at(50, 45), (TColorRGBA8{0, 0, 0, 0}));

  TVectorFigureGroup emptyGroup;
  EXPECT_TRUE(emptyGroup.IsEmpty());
  renderer.Attach(bitmap, {0, 0, 60, 60}, true);
  renderer.Figure(emptyGroup, 0, 0, 60, 60, {0, 0, 255, 255}, {255, 0, 0, 255});
  group.Clear();
  EXPECT_TRUE(group.IsEmpty());
  // The copy owns its figures: clearing the original must not empty it.
  EXPECT_FALSE(copy.IsEmpty());
}

TEST_F(ShapeRenderer, FigureLineElementRunsCornerToCorner) {
  // One pixel more than the 100 by 50 rectangle each way, so that the mapped end point (100,50) is
  // still inside the buffer.
  auto buffer = ClearBuffer(101, 51, TZTKColorFormat::Gray8);
  TVectorFigureGroup group;
  TVectorFigure figure;
  figure.AddPath({TVectorFigurePathKind::Line, {-1, -1}, {1, 1}, {}, {}, {}});
  group.AddFigure(figure);
  TVectorFigureRenderer renderer(RenderMode::StrokeOnly);
  renderer.SetLineWidth(2);
  renderer.Attach(*buffer);
  renderer.Figure(group, 0, 0, 100, 50, {255, 255, 255, 255}, {0, 0, 0, 255});
  EXPECT_NE(PixelAt<uint8_t>(*buffer, 0, 0), 0);
  EXPECT_NE(PixelAt<uint8_t>(*buffer, 50, 25), 0);
  EXPECT_NE(PixelAt<uint8_t>(*buffer, 99, 49), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 99, 0), 0);
}

// Arc and ellipse elements take the mapped P1 as the centre and the mapped P2 as the radii.
TEST_F(ShapeRenderer, FigureEllipseElementUsesItsSecondPointAsRadii) {
  auto buffer = ClearBuffer(100, 100, TZTKColorFormat::Gray8);
  TVectorFigureGroup group;
  TVectorFigure figure;
  // -0.8 maps to (-0.8 + 1) / 2 × 100 = 10, a radius of 10 around (50,50). Row 50 is covered from
  // 40 to 60, and (50,35) is 15 away and stays empty; taken as a point on the outline, P2 would
  // make the ellipse far larger.
  figure.AddPath({TVectorFigurePathKind::Ellipse, {0, 0}, {-0.8f, -0.8f}, {}, {}, {}});
  figure.AddPath({TVectorFigurePathKind::Stop, {}, {}, {}, {}, {}});
  group.AddFigure(figure);
  TVectorFigureRenderer renderer(RenderMode::FillOnly);
  renderer.Attach(*buffer);
  renderer.Figure(group, 0, 0, 100, 100, {255, 255, 255, 255}, {0, 0, 0, 255});
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 50, 50), 255);
  EXPECT_EQ(CoveredInRow(*buffer, 50), 20);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 50, 35), 0);
}

}  // namespace
