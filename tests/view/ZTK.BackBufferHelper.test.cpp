/*
 * Draws lines, spans, rectangles, ellipses and curves into a small opaque black buffer and
 * compares the set of pixels that changed, along with the number of change notifications. The
 * fixture builds the compositing tables before any drawing, since translucent fills depend on
 * them. Each helper is a short-lived wrapper, so the pixels and the counter in the fixture carry
 * the state from one call to the next. Further tests cover the arithmetic for a single pixel and
 * the conversions to Qt images.
 */
#include "view/ZTK.BackBufferHelper.h"

#include "engine/composite/ZTK.Composite.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using enum TZTKDrawMode;
using TPixels = std::set<std::pair<int32_t, int32_t>>;

// Colours are written 0xAARRGGBB. The opaque black background turns into opaque white when
// inverted, which lets the Invert tests compare with White.
constexpr uint32_t Black = 0xFF000000u;
constexpr uint32_t White = 0xFFFFFFFFu;

// googletest builds a new fixture for each test, so neither pixels nor counts leak between tests.
// Within one test, Resize gives a fresh start.
class ZTKBackBufferHelper : public testing::Test {
protected:
  void SetUp() override {
    InitCompositeTables();
    Resize(16, 12);
  }
  // The counter is reset last, because the clearing itself raises a notification. Calling this
  // with the same size in the middle of a test wipes the pixels and the count.
  void Resize(int32_t width, int32_t height) {
    FBuffer.SetSize(width, height, TZTKColorFormat::RGBA8);
    FBuffer.OnChange = [this](TZTKCustomMap&) { ++FChanges; };
    Helper().Clear(Black);
    FChanges = 0;
  }
  TZTKBackBufferHelper Helper() { return TZTKBackBufferHelper(FBuffer); }
  // The pixels that are no longer black.
  TPixels Drawn() {
    TPixels drawn;
    for (int32_t y = 0; y < FBuffer.Height(); ++y) {
      for (int32_t x = 0; x < FBuffer.Width(); ++x) {
        // The whole 32-bit value is compared, so a change of alpha alone counts as drawn, while
        // drawing opaque black goes unseen. Reading pixels raises no notification, so this may run
        // before the counter is checked.
        if (Helper().GetPixel(x, y) != Black) {
          drawn.insert({x, y});
        }
      }
    }
    return drawn;
  }

  TZTKBackBuffer FBuffer;
  // Notifications since the last Resize. A drawing call adds one for the whole shape, not one per
  // pixel.
  int FChanges = 0;
};

}  // namespace

TEST_F(ZTKBackBufferHelper, LineShapes) {
  struct TCase {
    const char* name;
    int32_t x1, y1, x2, y2;
    bool includeEnd;
    TPixels pixels;
  };
  // Without its end a line has as many pixels as steps along its longer axis. From (0, 0) to (5,
  // 2) that is five, in rows 0, 0, 1, 1, 1. Backwards from (2, 5) to (0, 0) it is again five, in
  // columns 2, 2, 1, 1, 1, and (0, 0) is left out.
  const TCase cases[] = {
      {"a point with its end", 5, 5, 5, 5, true, {{5, 5}}},
      {"a point without its end", 5, 5, 5, 5, false, {}},
      {"leftwards row", 10, 3, 2, 3, false, {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}},
      {"downwards column", 1, 2, 1, 5, false, {{1, 2}, {1, 3}, {1, 4}}},
      {"upwards column with end", 1, 5, 1, 3, true, {{1, 5}, {1, 4}, {1, 3}}},
      {"diagonal", 0, 0, 3, 3, false, {{0, 0}, {1, 1}, {2, 2}}},
      {"diagonal with end", 0, 0, 3, 3, true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"x major", 0, 0, 5, 2, false, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {"y major backwards", 2, 5, 0, 0, false, {{2, 5}, {2, 4}, {1, 3}, {1, 2}, {1, 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Resize(16, 12);
    Helper().LineUnclipped(c.x1, c.y1, c.x2, c.y2, White, Copy, c.includeEnd);
    EXPECT_EQ(Drawn(), c.pixels);
    // This holds even for the point without its end: the unclipped routine notifies although it
    // drew nothing.
    EXPECT_EQ(FChanges, 1);
  }
}

TEST_F(ZTKBackBufferHelper, ClippedLinesStayInsideAndEndAtTheEdge) {
  // The part from x = -5 to 100 that lies inside is the full row, 0 to 15.
  Helper().Line(-5, 2, 100, 2, White, Copy, true);
  TPixels row;
  for (int32_t x = 0; x < 16; ++x) {
    row.insert({x, 2});
  }
  EXPECT_EQ(Drawn(), row);
  Resize(16, 12);
  Helper().Line(20, 20, 30, 30, White, Copy, true);
  EXPECT_EQ(Drawn(), TPixels{});
  // A line wholly outside is dropped before any notification, unlike the empty line of the
  // unclipped routine.
  EXPECT_EQ(FChanges, 0);
}

TEST_F(ZTKBackBufferHelper, DrawModesPerPixel) {
  struct TCase {
    const char* name;
    uint32_t pixel, color;
    TZTKDrawMode mode;
    uint32_t expected;
  };
  // Invert ignores the colour and keeps alpha: 0 becomes 255 and 200 becomes 55, but 128 becomes
  // 255, since 127 would hardly differ from it. Blending 128 of red over opaque black gives 255 *
  // 128 / 256 = 127 (0x7F). Over half-transparent black the alpha is 128 + 128 - 64 = 192 (0xC0),
  // and red comes out at 169, close to two thirds of 255.
  const TCase cases[] = {
      {"copy", 0x11223344u, 0x80AABBCCu, Copy, 0x80AABBCCu},
      {"invert 128, 0 and 200", 0x408000C8u, 0, Invert, 0x40FFFF37u},
      {"blend of alpha 0 keeps the pixel", 0xFF102030u, 0x00FFFFFFu, Blend, 0xFF102030u},
      {"blend of alpha 255 replaces", 0x80102030u, 0xFFA0B0C0u, Blend, 0xFFA0B0C0u},
      {"blend over transparent stores the colour", 0x00102030u, 0x80FF0000u, Blend, 0x80FF0000u},
      {"blend over opaque", 0xFF000000u, 0x80FF0000u, Blend, 0xFF7F0000u},
      {"blend over half", 0x80000000u, 0x80FF0000u, Blend, 0xC0A90000u},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawPixel(c.pixel, c.color, c.mode), c.expected);
  }
}

TEST_F(ZTKBackBufferHelper, SpansSkipReversedEndsAndCallBackPerPixel) {
  // The arguments are start x, y and end x here, and x, start y and end y in the next call. Both
  // ends run backwards, and they are not swapped: the span counts as empty and raises no
  // notification.
  Helper().HorzLine(5, 1, 4, White, Copy);
  Helper().VertLine(5, 4, 3, White, Copy);
  EXPECT_EQ(Drawn(), TPixels{});
  EXPECT_EQ(FChanges, 0);
  std::vector<std::pair<int32_t, int32_t>> calls;
  int tag = 0;
  // The data pointer arrives unchanged, and the returned colour is what gets stored. Both ends of
  // a span are visited, so 2 to 4 makes three calls.
  const TZTKPixelCallback callback = [&](int32_t x, int32_t y, void* data) {
    EXPECT_EQ(data, &tag);
    calls.push_back({x, y});
    return White;
  };
  Helper().HorzLineCallback(2, 1, 4, callback, &tag);
  Helper().VertLineCallback(7, 2, 3, callback, &tag);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 1}, {3, 1}, {4, 1}, {7, 2}, {7, 3}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Drawn(), TPixels(expected.begin(), expected.end()));
  EXPECT_EQ(FChanges, 2);
}

TEST_F(ZTKBackBufferHelper, LineCallbackVisitsTheClippedLine) {
  std::vector<std::pair<int32_t, int32_t>> calls;
  // Clipping comes before the calls, so the callback never receives a coordinate outside the
  // buffer and may index with it.
  Helper().LineCallback(
      -2, -2, 2, 2,
      [&](int32_t x, int32_t y, void*) {
        calls.push_back({x, y});
        return White;
      },
      nullptr, true);
  EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {2, 2}}));
}

TEST_F(ZTKBackBufferHelper, FillRectClipsAndSkipsEmptyRectangles) {
  // Right and bottom edges are exclusive. The first rectangle has no width, the second starts
  // beyond column 15, and the third ends at x = 0 without covering that column.
  Helper().FillRect(3, 3, 3, 8, White);
  Helper().FillRect(20, 0, 30, 5, White);
  Helper().FillRect(-4, -4, 0, 5, White);
  EXPECT_EQ(Drawn(), TPixels{});
  Helper().FillRect(14, 10, 40, 40, White);
  EXPECT_EQ(Drawn(), (TPixels{{14, 10}, {15, 10}, {14, 11}, {15, 11}}));
  // The three rectangles that covered nothing raised no notification.
  EXPECT_EQ(FChanges, 1);
}

TEST_F(ZTKBackBufferHelper, TranslucentFillsBlendThroughTheCompositingTable) {
  Helper().FillRect(0, 0, 2, 1, 0x00FFFFFFu);
  EXPECT_EQ(Drawn(), TPixels{});
  Helper().FillRect(0, 0, 2, 1, 0x80FF0000u);
  const uint32_t mixed = Helper().GetPixel(1, 0);
  EXPECT_EQ(mixed >> 24, 0xFFu);
  // A tolerance of 1 leaves room for the table's rounding; half of 255 is 127.5.
  EXPECT_NEAR(int((mixed >> 16) & 0xFF), 128, 1);
  EXPECT_EQ(mixed & 0xFFFFu, 0u);
}

TEST_F(ZTKBackBufferHelper, AnInvertedRectangleInvertsEveryCornerOnce) {
  // Inverting a pixel twice restores black, so a corner shared by two sides would vanish from the
  // drawn set.
  Helper().Rectangle(1, 1, 5, 4, 0, Invert, false);
  TPixels outline;
  for (int32_t x = 1; x <= 5; ++x) {
    outline.insert({x, 1});
    outline.insert({x, 4});
  }
  for (int32_t y = 1; y <= 4; ++y) {
    outline.insert({1, y});
    outline.insert({5, y});
  }
  EXPECT_EQ(Drawn(), outline);
  for (const auto& [x, y] : outline) {
    EXPECT_EQ(Helper().GetPixel(x, y), White) << x << "," << y;
  }
  EXPECT_EQ(FChanges, 1);
}

TEST_F(ZTKBackBufferHelper, EllipseOfRadiusZeroDrawsNothing) {
  // The box is one pixel wide and high, and half of that in whole numbers is a radius of 0.
  Helper().Ellipse(3, 3, 4, 4, White, Copy, true);
  EXPECT_EQ(Drawn(), TPixels{});
}

TEST_F(ZTKBackBufferHelper, EllipseTouchesItsBoxAtTheFourExtremes) {
  // The box from 0 to 10 has its centre at (5, 5) and a radius of 5, which puts the extremes
  // exactly on the box edges.
  Helper().Ellipse(0, 0, 10, 10, White, Copy, true);
  const TPixels drawn = Drawn();
  for (const std::pair<int32_t, int32_t>& extreme : {std::pair{10, 5}, {5, 10}, {0, 5}, {5, 0}}) {
    EXPECT_EQ(drawn.count(extreme), 1u) << extreme.first << "," << extreme.second;
  }
  for (const auto& [x, y] : drawn) {
    // Only the upper limits need a check, as the drawn set is collected from coordinates starting
    // at 0.
    EXPECT_TRUE(x <= 10 && y <= 10);
  }
  EXPECT_FALSE(drawn.count({5, 5}));
  EXPECT_EQ(FChanges, 1);
}

TEST_F(ZTKBackBufferHelper, AStraightBezierIsASimpleRowWithoutItsEnd) {
  // All control points lie on row 2. Any pixel drawn twice where pieces of the curve meet would be
  // inverted back to black and leave a gap. The end at x = 9 is left out, so the row stops at 8.
  Helper().Bezier(0, 2, 3, 2, 6, 2, 9, 2, 0, Invert, false);
  TPixels row;
  for (int32_t x = 0; x <= 8; ++x) {
    row.insert({x, 2});
  }
  EXPECT_EQ(Drawn(), row);
  EXPECT_EQ(Helper().GetPixel(4, 2), White);
  EXPECT_EQ(FChanges, 1);
}

TEST_F(ZTKBackBufferHelper, PixelsAndClearing) {
  Helper().SetPixel(2, 3, 0x12345678u);
  EXPECT_EQ(Helper().GetPixel(2, 3), 0x12345678u);
  const uint8_t* bytes = FBuffer.GetPixelPtr(2, 3);
  EXPECT_EQ(bytes[0], 0x78);  // blue first
  EXPECT_EQ(bytes[3], 0x12);  // alpha last
  Helper().Clear(White);
  EXPECT_EQ(Helper().GetPixel(2, 3), White);
  // One for SetPixel and one for Clear; the reads add none.
  EXPECT_EQ(FChanges, 2);
  // Never given a size, so there is nothing to clear and no notification follows.
  TZTKBackBuffer empty;
  int emptyChanges = 0;
  empty.OnChange = [&](TZTKCustomMap&) { ++emptyChanges; };
  TZTKBackBufferHelper(empty).Clear(White);
  EXPECT_EQ(emptyChanges, 0);
}

TEST_F(ZTKBackBufferHelper, QtImagesShowTheBufferInArgb32) {
  // QPixmap needs a running Qt GUI application, so this has to come before CreateBitmap.
  TestApplication();
  Helper().SetPixel(3, 4, 0x80112233u);
  const QImage wrapped = Helper().WrapImage();
  EXPECT_EQ(wrapped.format(), QImage::Format_ARGB32);
  // The wrapped image shares the buffer's memory instead of copying it, so it must not be used
  // after the buffer is resized or destroyed.
  EXPECT_EQ(wrapped.constBits(), FBuffer.Bits());
  EXPECT_EQ(wrapped.pixel(3, 4), 0x80112233u);
  const QImage copy = Helper().CreateSurface();
  Helper().SetPixel(3, 4, White);
  // The surface is a copy of its own: it still shows the old colour after the buffer changed.
  EXPECT_EQ(copy.pixel(3, 4), 0x80112233u);
  const QPixmap bitmap = Helper().CreateBitmap();
  EXPECT_EQ(bitmap.size(), QSize(16, 12));
  // The bitmap was made after the change and shows the new colour. White is opaque, so it comes
  // back exactly even if the pixmap stores premultiplied colours.
  EXPECT_EQ(bitmap.toImage().pixel(3, 4), White);
}
