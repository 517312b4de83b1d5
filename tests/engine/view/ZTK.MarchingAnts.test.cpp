#include "engine/view/ZTK.MarchingAnts.h"

#include "engine/ZTK.BackBuffer.h"
#include "engine/view/ZTK.BackBufferHelper.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// The dashes as a table: row r of phase p is $F0 rotated left by (p + r) mod 8, and a set
// column bit ($80 shr column) is white.
uint32_t TableColor(int32_t column, int32_t row, int32_t phase) {
  const uint8_t mask = std::rotl(uint8_t(0xF0), (phase + row) % 8);
  return (mask & (0x80 >> column)) != 0 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack;
}

}  // namespace

TEST(ZTKMarchingAnts, PhaseZeroAndOneAtTheOrigin) {
  for (int32_t x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(MarchingAntsColor(x, 0, 0, 0, 0), x < 4 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack);
  }
  EXPECT_EQ(MarchingAntsColor(2, 0, 0, 0, 1), ZTKMarchingAntsWhite);
  EXPECT_EQ(MarchingAntsColor(3, 0, 0, 0, 1), ZTKMarchingAntsBlack);
  EXPECT_EQ(MarchingAntsColor(7, 0, 0, 0, 1), ZTKMarchingAntsWhite);
}

TEST(ZTKMarchingAnts, DashesMatchTheRotatedStripeTable) {
  for (int32_t phase = 0; phase < ZTKMarchingAntsPhases; ++phase) {
    for (int32_t y = -9; y < 9; ++y) {
      for (int32_t x = -9; x < 9; ++x) {
        SCOPED_TRACE(testing::Message() << "phase " << phase << " at " << x << ", " << y);
        // The origin (5, -3) shifts the pattern; the table sees the non-negative offsets.
        EXPECT_EQ(MarchingAntsColor(x, y, 5, -3, phase), TableColor((x - 5 + 16) % 8, (y + 3 + 16) % 8, phase));
      }
    }
  }
}

TEST(ZTKMarchingAnts, DashesWorkAtTheEndsOfTheRange) {
  // Offsets -(2^32 - 1) and 2^32 - 1 leave the remainders 1 and 7.
  EXPECT_EQ(MarchingAntsColor(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0), ZTKMarchingAntsWhite);
  EXPECT_EQ(MarchingAntsColor(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 4), ZTKMarchingAntsBlack);
}

TEST(ZTKMarchingAnts, OutlineScalesByFlooring) {
  const TBoundSegs segments = {{5, 7, 6, 7, true, true}, {-3, 0, -3, 1, false, true}};
  EXPECT_EQ(ScaleOutline(segments, 1.0f), (TZTKMarchingAntsPoints{{5, 7, 6, 7}, {-3, 0, -3, 1}}));
  EXPECT_EQ(ScaleOutline(segments, 0.5f), (TZTKMarchingAntsPoints{{2, 3, 3, 3}, {-2, 0, -2, 0}}));
  EXPECT_EQ(ScaleOutline(segments, 2.5f), (TZTKMarchingAntsPoints{{12, 17, 15, 17}, {-8, 0, -8, 2}}));
}

namespace {

class ZTKAntsOutline : public testing::Test {
protected:
  void SetUp() override {
    FBuffer.SetSize(40, 30, TZTKColorFormat::RGBA8);
    TZTKBackBufferHelper(FBuffer).Clear(0);
    FView.Buffer = &FBuffer;
  }
  uint32_t Pixel(int32_t x, int32_t y) { return TZTKBackBufferHelper(FBuffer).GetPixel(x, y); }
  int32_t Drawn() {
    int32_t count = 0;
    for (int32_t y = 0; y < FBuffer.Height(); ++y) {
      for (int32_t x = 0; x < FBuffer.Width(); ++x) {
        count += Pixel(x, y) != 0 ? 1 : 0;
      }
    }
    return count;
  }

  TZTKBackBuffer FBuffer;
  TZTKOverlayView FView;
};

// The outline of a 3 x 2 selection at the origin, as traced.
const TZTKMarchingAntsPoints Rectangle3x2 = {{0, 0, 3, 0}, {0, 0, 0, 2}, {3, 0, 3, 2}, {0, 2, 3, 2}};

}  // namespace

TEST_F(ZTKAntsOutline, OutlineIsClosedAndDashedFromItsOrigin) {
  TZTKAntsPlacement placement;
  placement.Origin = {10, 5};
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, FBuffer.BoundsRect());
  // The ring of corners (10, 5) .. (13, 7): 4 + 4 + 1 + 1 pixels, every corner drawn.
  EXPECT_EQ(Drawn(), 10);
  EXPECT_EQ(Pixel(13, 7), MarchingAntsColor(13, 7, 10, 5, 0));
  EXPECT_EQ(Pixel(10, 5), ZTKMarchingAntsWhite);
  EXPECT_EQ(Pixel(13, 6), ZTKMarchingAntsBlack);  // (3 + 1) mod 8 = 4
  EXPECT_EQ(Pixel(11, 6), 0u);                    // inside stays untouched
}

TEST_F(ZTKAntsOutline, OutlineStaysInsideTheClip) {
  TZTKAntsPlacement placement;
  placement.Origin = {10, 5};
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, {0, 0, 12, 30});
  EXPECT_EQ(Pixel(11, 5), ZTKMarchingAntsWhite);
  EXPECT_EQ(Pixel(12, 5), 0u);
  EXPECT_EQ(Pixel(13, 6), 0u);
  EXPECT_EQ(Drawn(), 5);  // two of the top and bottom rows, the left column between them
}

TEST_F(ZTKAntsOutline, TransformationPlacesThePointsAndOffsetMovesThem) {
  TZTKAntsPlacement placement;
  placement.Origin = {0, 0};
  placement.Offset = {1, 2};
  placement.Transform = [](TPoint p) { return TPoint{2 * p.X, 2 * p.Y}; };
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, FBuffer.BoundsRect());
  EXPECT_NE(Pixel(1, 2), 0u);
  EXPECT_NE(Pixel(7, 6), 0u);
  EXPECT_EQ(Pixel(0, 0), 0u);
  EXPECT_EQ(Drawn(), 2 * (6 + 4));
}

TEST_F(ZTKAntsOutline, TurnedViewTurnsBeforeClipping) {
  // A quarter turn about (20, 15): (x, y) goes to (35 - y, x - 5).
  FView.Turn = [](TPoint p) { return TPoint{35 - p.Y, p.X - 5}; };
  TZTKAntsPlacement placement;
  placement.Origin = {10, 5};
  // Unturned the outline would lie left of the clip; turned it lies inside.
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, {25, 0, 40, 30});
  EXPECT_EQ(Drawn(), 10);
  EXPECT_NE(Pixel(30, 5), 0u);
  EXPECT_NE(Pixel(28, 8), 0u);
}
