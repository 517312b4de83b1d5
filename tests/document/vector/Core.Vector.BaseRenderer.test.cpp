/*
 * Checks how a vector renderer is tied to a bitmap area or a buffer, and how coverage, colours and
 * odd input end up as pixels. The usual path is to set up a target, attach the renderer, draw, and
 * compare pixels. A bitmap is read back after Detach, when its area has been written, while a
 * buffer is drawn directly and read while still attached. Drawing coordinates count from the
 * corner of the attached area, not from that of the bitmap.
 */
#include "document/vector/Core.Vector.BaseRenderer.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/vector/Core.Vector.Gray16.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/vector/Core.Vector.VectorTest.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr TColorRGBA8 PureWhite{255, 255, 255, 255};
// The channels run blue, green, red, alpha, so red is the third value.
constexpr TColorRGBA8 PureRed{0, 0, 255, 255};
constexpr TColorRGBA8 Clear{0, 0, 0, 0};

// Holds at most one bitmap per test. The base class runs the engine, so the bitmap has to be
// destroyed before the base TearDown.
class VectorBuffer : public TEngineTest {
protected:
  // Tiles go back to the engine before it stops.
  void TearDown() override {
    FBitmap.reset();
    TEngineTest::TearDown();
  }
  // A second call in the same test destroys the first bitmap, so a reference from an earlier call,
  // or a renderer still attached to it, must not be used after that.
  TZTKBitmap& Bitmap(int32_t w, int32_t h, TZTKColorFormat format) {
    FBitmap = std::make_unique<TZTKBitmap>();
    FBitmap->SetSize(w, h, format);
    return *FBitmap;
  }
  std::unique_ptr<TZTKBitmap> FBitmap;
};

// One renderer goes through all three formats, so each refusal must also leave it fit for the next
// Attach. After the exception it has no source and zero width, and both drawing and Detach must
// pass without effect.
TEST_F(VectorBuffer, UnsupportedFormatsAreRefusedAndLeaveItDetached) {
  TVectorShapeRenderer renderer;
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA16, TZTKColorFormat::RGB16, TZTKColorFormat::Impasto8}) {
    TZTKBitmap bitmap;
    bitmap.SetSize(4, 4, format);
    try {
      renderer.Attach(bitmap, {0, 0, 4, 4}, false);
      // Reached when Attach returns without throwing, which would otherwise let the test pass
      // unnoticed.
      ADD_FAILURE() << "attached";
    } catch (const EVectorUnsupportedFormat& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Unsupported pixel format ") + ColorFormatName(format));
    }
    EXPECT_EQ(renderer.DataSource(), TVectorBufferSource::None);
    EXPECT_EQ(renderer.Width(), 0);
    renderer.Rectangle(0, 0, 4, 4);  // draws nowhere
    renderer.Detach();
  }
}

// Nothing is drawn here: the true passed to Attach starts the area out transparent, and that alone
// must replace the red. Right and bottom are exclusive, so 2..6 means pixels 2 to 5 and 16 of the
// 64 pixels change.
TEST_F(VectorBuffer, ClearedAreaIsWrittenWholeOnDetach) {
  TZTKBitmap& bitmap = Bitmap(8, 8, TZTKColorFormat::RGBA8);
  WritePixels<TColorRGBA8>(bitmap, [](int32_t, int32_t) { return PureRed; });
  TVectorShapeRenderer renderer;
  renderer.Attach(bitmap, {2, 2, 6, 6}, true);
  EXPECT_FALSE(renderer.Empty());
  EXPECT_EQ(renderer.Offset(), (TPoint{2, 2}));
  renderer.Detach();
  EXPECT_EQ(renderer.Width(), 0);
  EXPECT_EQ(renderer.Height(), 0);
  const std::vector<TColorRGBA8> pixels = ReadPixels<TColorRGBA8>(bitmap);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
      EXPECT_EQ(pixels[std::size_t(y * 8 + x)], inside ? Clear : PureRed) << x << "," << y;
    }
}

// The corners come in as 6,6 to 2,2 and are swapped into 2,2 to 6,6. The local square 0..4 then
// lands on bitmap pixels 2 to 5, so (5,5) is the last one filled and (6,6) stays 0.
TEST_F(VectorBuffer, ReversedAreaIsTakenTheRightWayRound) {
  TZTKBitmap& bitmap = Bitmap(8, 8, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.Attach(bitmap, {6, 6, 2, 2}, false);
  EXPECT_EQ(renderer.DataArea(), (TRect{2, 2, 6, 6}));
  EXPECT_EQ(renderer.Width(), 4);
  renderer.Rectangle(0, 0, 4, 4);
  renderer.Detach();
  const std::vector<uint8_t> pixels = ReadPixels<uint8_t>(bitmap);
  EXPECT_EQ(pixels[2 * 8 + 2], 255);
  EXPECT_EQ(pixels[5 * 8 + 5], 255);
  EXPECT_EQ(pixels[1 * 8 + 1], 0);
  EXPECT_EQ(pixels[6 * 8 + 6], 0);
}

// The area is 12 by 12 around a 4 by 4 bitmap. The rectangle fills the whole area, so all 16
// bitmap pixels must come out at 255 and the rest is dropped.
TEST_F(VectorBuffer, AreaReachingOutsideTheBitmapDrawsTheInsidePart) {
  TZTKBitmap& bitmap = Bitmap(4, 4, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.Attach(bitmap, {-4, -4, 8, 8}, false);
  renderer.Rectangle(0, 0, 12, 12);
  renderer.Detach();
  for (uint8_t v : ReadPixels<uint8_t>(bitmap))
    EXPECT_EQ(v, 255);
}

// Three kinds of nothing: a bitmap without a size, an area of zero width (left and right both 1)
// and a buffer without a size. None of them throws, unlike an unsupported format, and Detach and
// Update must be harmless afterwards.
TEST_F(VectorBuffer, EmptyTargetsLeaveItDetached) {
  TVectorShapeRenderer renderer;
  TZTKBitmap empty;
  renderer.Attach(empty, {0, 0, 4, 4}, false);
  EXPECT_EQ(renderer.DataSource(), TVectorBufferSource::None);
  TZTKBitmap& bitmap = Bitmap(4, 4, TZTKColorFormat::Gray8);
  renderer.Attach(bitmap, {1, 1, 1, 3}, false);
  EXPECT_EQ(renderer.DataSource(), TVectorBufferSource::None);
  TZTKBuffer buffer;
  renderer.Attach(buffer);
  EXPECT_EQ(renderer.DataSource(), TVectorBufferSource::None);
  renderer.Detach();
  renderer.Update();
}

TEST_F(VectorBuffer, AnAttachedBufferIsDrawnDirectlyAndReadsEmpty) {
  auto buffer = ClearBuffer(4, 3, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer;
  renderer.Attach(*buffer);
  EXPECT_EQ(renderer.DataSource(), TVectorBufferSource::Buffer);
  // Empty is true although a target is attached, whereas a bitmap area attached with clearing
  // reports false. DataSource, not Empty, tells whether there is a target.
  EXPECT_TRUE(renderer.Empty());
  EXPECT_EQ(renderer.Width(), 4);
  EXPECT_EQ(renderer.Height(), 3);
  renderer.Clear(PureWhite);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 3, 2), 255);
}

// The same one-row rectangle is drawn in both orders. In the inverse order row y goes to row 3 - y
// of the four, so the strip at the top ends up in row 3.
TEST_F(VectorBuffer, InverseOrderFlipsY) {
  auto down = ClearBuffer(4, 4, TZTKColorFormat::Gray8), up = ClearBuffer(4, 4, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.Attach(*down);
  renderer.Rectangle(0, 0, 4, 1);
  // Attaching again without Detach moves the renderer to the new target, and the first buffer
  // keeps what was drawn.
  renderer.Attach(*up, TVectorBufferOrder::Inverse);
  renderer.Rectangle(0, 0, 4, 1);
  EXPECT_EQ(PixelAt<uint8_t>(*down, 0, 0), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*down, 0, 3), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*up, 0, 3), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*up, 0, 0), 0);
}

TEST_F(VectorBuffer, CoverageOfRectangleEdges) {
  auto buffer = ClearBuffer(10, 10, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.Attach(*buffer);
  // Edges on whole numbers give no partial cover: 2..5 fills pixels 2, 3 and 4 completely and
  // leaves 1 and 5 untouched.
  renderer.Rectangle(2, 2, 5, 5);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 2, 2), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 4, 4), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 1, 2), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 5, 4), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 4, 5), 0);

  auto half = ClearBuffer(10, 10, TZTKColorFormat::Gray8);
  renderer.Attach(*half);
  // Shifted by half a pixel, the shape covers pixel 2 from 2.5 to 3 and pixel 5 from 5 to 5.5.
  // Half of 255 is 127.5, hence 128 with a tolerance of 1.
  renderer.Rectangle(2.5f, 2, 5.5f, 5);
  EXPECT_NEAR(PixelAt<uint8_t>(*half, 2, 3), 128, 1);
  EXPECT_EQ(PixelAt<uint8_t>(*half, 3, 3), 255);
  EXPECT_NEAR(PixelAt<uint8_t>(*half, 5, 3), 128, 1);
  EXPECT_EQ(PixelAt<uint8_t>(*half, 6, 3), 0);
}

TEST_F(VectorBuffer, WithoutAntiAliasEdgesAreAllOrNothing) {
  auto buffer = ClearBuffer(10, 10, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.SetAntiAlias(false);
  renderer.Attach(*buffer);
  // A radius of 3.3 sends the outline through the middle of pixels, which would give grey levels
  // if smoothing were still on. The setting was made before Attach and has to survive it.
  renderer.Ellipse(5, 5, 3.3f, 3.3f);
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 10; ++x) {
      const uint8_t v = PixelAt<uint8_t>(*buffer, x, y);
      EXPECT_TRUE(v == 0 || v == 255) << x << "," << y;
    }
}

// Both squares run the same way round, so the overlap 3..6 has winding number 2. An even-odd rule
// would leave a hole at (4,4).
TEST_F(VectorBuffer, OverlappingContoursFillByNonZeroWinding) {
  auto buffer = ClearBuffer(10, 10, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.Attach(*buffer);
  TVectorShapeRendererPath path;
  path.Rectangle(0, 0, 6, 6);
  path.Rectangle(3, 3, 9, 9);
  renderer.Paths(path);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 4, 4), 255);  // wound twice
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 1, 1), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 8, 8), 255);
}

// Full cover on this format is 32768, not 65535. Pixel 5 is half covered, and 32768 × 128 / 255
// gives 16448; the tolerance of 129 is one step of 8-bit cover, 32768 / 255.
TEST_F(VectorBuffer, Gray16CoversOnTheEngineScale) {
  auto buffer = ClearBuffer(10, 4, TZTKColorFormat::Gray16);
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.Attach(*buffer);
  renderer.Rectangle(2, 0, 5.5f, 4);
  EXPECT_EQ(PixelAt<uint16_t>(*buffer, 2, 1), 32768);
  EXPECT_EQ(PixelAt<uint16_t>(*buffer, 1, 1), 0);
  EXPECT_NEAR(PixelAt<uint16_t>(*buffer, 5, 1), 16448, 129);
  // Half-transparent grey blends toward its value.
  renderer.SetFillColor({128, 128, 128, 128});
  renderer.Rectangle(0, 0, 2, 4);
  // Column 0 was still 0 before this rectangle, so the expected blend starts from 0 and goes
  // toward 16448, which is grey 128 on this scale, with alpha 128 and full cover.
  EXPECT_EQ(PixelAt<uint16_t>(*buffer, 0, 0), TVectorPixelFormatGray16::Blend(0, 16448, 128, 255));
  renderer.Clear(PureWhite);
  EXPECT_EQ(PixelAt<uint16_t>(*buffer, 9, 3), 32768);
}

TEST_F(VectorBuffer, FillAndStrokeColoursAndWidths) {
  // Each call uses a new buffer and renderer, so no colour or width carries over. It returns a
  // pixel well inside and one on the left edge: a stroke of width 2 centred on x = 5 covers 4..6
  // and so all of pixel 5.
  const auto draw = [](TColorRGBA8 fill, TColorRGBA8 line, double width, TVectorShapeRendererMode mode) {
    auto buffer = ClearBuffer(20, 20, TZTKColorFormat::RGBA8);
    TVectorShapeRenderer renderer(mode);
    renderer.Attach(*buffer);
    renderer.SetFillColor(fill);
    renderer.SetLineColor(line);
    renderer.SetLineWidth(width);
    renderer.Rectangle(5, 5, 15, 15);
    return std::pair{PixelAt<TColorRGBA8>(*buffer, 10, 10), PixelAt<TColorRGBA8>(*buffer, 5, 10)};
  };
  using M = TVectorShapeRendererMode;
  struct Case {
    TColorRGBA8 Fill, Line;
    double Width;
    M Mode;
    TColorRGBA8 Inside, Edge;
  };
  const TColorRGBA8 Blue{255, 0, 0, 255};
  // A width of 0, below 0 or not a number means no stroke, as does a line colour with alpha 0.
  // Pixel 5 still belongs to the rectangle 5..15, so without a stroke the edge shows the fill, if
  // there is one.
  const Case cases[] = {
      {PureWhite, PureRed, 2, M::FillAndStroke, PureWhite, PureRed},
      {{1, 2, 3, 0}, PureRed, 2, M::FillAndStroke, Clear, PureRed},  // transparent fill: only the stroke
      {PureWhite, PureRed, 2, M::FillOnly, PureWhite, PureWhite},
      {PureWhite, PureRed, 2, M::StrokeOnly, Clear, PureRed},
      {PureWhite, PureRed, 0, M::StrokeOnly, Clear, Clear},
      {PureWhite, PureRed, -3, M::FillAndStroke, PureWhite, PureWhite},
      {PureWhite, PureRed, std::numeric_limits<double>::quiet_NaN(), M::FillAndStroke, PureWhite, PureWhite},
      {PureWhite, {0, 0, 255, 0}, 2, M::FillAndStroke, PureWhite, PureWhite},
      {Blue, PureRed, 2, M::FillAndStroke, Blue, PureRed},
  };
  for (const Case& c : cases) {
    const auto [inside, edge] = draw(c.Fill, c.Line, c.Width, c.Mode);
    EXPECT_EQ(inside, c.Inside) << int(c.Mode) << " width " << c.Width;
    EXPECT_EQ(edge, c.Edge) << int(c.Mode) << " width " << c.Width;
  }
}

TEST_F(VectorBuffer, PointsThatAreNotNumbersOrFarOffDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const float far = 1e30f;
  auto buffer = ClearBuffer(10, 10, TZTKColorFormat::Gray8);
  TVectorShapeRenderer renderer;
  // For the first four shapes the line width is out of range as well as the points, so neither
  // fill nor stroke may leave a mark.
  renderer.SetLineWidth(1e30);
  renderer.Attach(*buffer);
  renderer.Rectangle(nan, 0, 5, 5);
  renderer.Triangle(0, 0, inf, 5, 0, 5);
  renderer.Ellipse(5, 5, far, far);
  renderer.Line(0, 0, 9, 9, 1e30f);
  // From here the width is ordinary, and the blank result depends on the points, angles and radii
  // alone.
  renderer.SetLineWidth(1);
  // Polygon points are integers and cannot be infinite, so the ends of the int32_t range stand in
  // as the far-off case.
  renderer.Polygon({{0, 0}, {INT32_MAX, 0}, {0, INT32_MIN}});
  renderer.Arc(5, 5, 3, 3, 1e30f, 0);
  renderer.Arc(5, 5, 3, 3, nan, 0);
  renderer.RoundRect(0, 0, 9, 9, nan);
  renderer.Ellipse(5, 5, nan, 3);
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 10; ++x)
      EXPECT_EQ(PixelAt<uint8_t>(*buffer, x, y), 0) << x << "," << y;
  // A large but sane shape is cut to the target.
  renderer.Rectangle(-1e7f, -1e7f, 1e7f, 1e7f);
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 9, 9), 255);
}

}  // namespace
