#include "view/ZTK.ViewRotation.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ZTKViewRotation, AngleKeepsTheSignOfTheValue) {
  struct TCase {
    int32_t value, expected;
  };
  const TCase cases[] = {{450, 90}, {-90, -90}, {370, 10}, {360, 0}, {-725, -5}, {359, 359}, {0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NormalizeViewAngle(c.value), c.expected);
  }
}

TEST(ZTKViewRotation, OversizeFollowsTheTurnedBoundingBox) {
  TZTKAffineTransformation t;
  EXPECT_EQ(RotationOversize(t, 200, 100, 1.0f, 0), (TPoint{0, 0}));
  EXPECT_EQ(RotationOversize(t, 200, 100, 1.0f, 180), (TPoint{0, 0}));
  // A landscape image turned upright is narrower and higher than before.
  const TPoint upright = RotationOversize(t, 200, 100, 1.0f, 90);
  EXPECT_LT(upright.X, 0);
  EXPECT_GT(upright.Y, 0);
  EXPECT_NEAR(upright.X, -49, 1);
  EXPECT_NEAR(upright.Y, 50, 1);
  // At 30 degrees both sides grow; twice the scale, twice the margin.
  const TPoint turned = RotationOversize(t, 200, 100, 1.0f, 30);
  const TPoint doubled = RotationOversize(t, 200, 100, 2.0f, 30);
  EXPECT_GT(turned.X, 0);
  EXPECT_GT(turned.Y, 0);
  EXPECT_NEAR(doubled.X, 2 * turned.X, 1);
  EXPECT_NEAR(doubled.Y, 2 * turned.Y, 1);
}

TEST(ZTKViewRotation, TurnMapsClockwiseBackwards) {
  TZTKAffineTransformation t;
  BuildTurn(t, 100, 100, {50, 50}, 90);
  // Transform maps backwards: a point right of the centre comes from below it, so the
  // forward turn moves it above; the display turns clockwise.
  int32_t x = 0, y = 0;
  t.Transform(60, 50, x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
}
