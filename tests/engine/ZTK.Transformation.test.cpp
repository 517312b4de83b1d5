/*
 * Checks the affine mappings in both directions: points pushed forward through the float matrix,
 * and destination pixels taken back to source pixels through the prepared inverse. Operations
 * change the matrix at once, but the inverse follows only when PrepareTransform runs, so tests of
 * the pixel mapping prepare first. The transformed bounds need no preparation and are refreshed
 * after a change. The remaining cases pin down rounding, degenerate matrices, saturation and the
 * agreement of row mapping with single pixels.
 */
#include "engine/ZTK.Transformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

void ExpectPointNear(TFloatPoint actual, TFloatPoint expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

struct TSource {
  int32_t X, Y;
};

// Gives the source pixel for a destination pixel, so the mapping must be prepared before the call.
TSource SourceOf(const TZTKTransformation& t, int32_t x, int32_t y) {
  TSource s{};
  t.Transform(x, y, s.X, s.Y);
  return s;
}

}  // namespace

TEST(AffineTransformation, IdentityMapsEveryPixelToItself) {
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, 9, 9});
  t.PrepareTransform();
  for (int32_t y = -3; y < 12; ++y) {
    for (int32_t x = -3; x < 12; ++x) {
      const TSource s = SourceOf(t, x, y);
      ASSERT_EQ(s.X, x) << x << "," << y;
      ASSERT_EQ(s.Y, y) << x << "," << y;
    }
  }
  EXPECT_EQ(t.GetTransformedBounds(), (TRect{0, 0, 10, 10}));
}

TEST(AffineTransformation, SrcRectRoundsEachSideHalvesToEven) {
  TZTKAffineTransformation t;
  // Preparing first makes the mapping valid, so the last check shows that setting the rectangle is
  // what invalidates it.
  t.PrepareTransform();
  t.SetSrcRect({0.5f, 1.5f, 2.5f, 9.49f});
  // 0.5 goes to 0, while 1.5 and 2.5 both go to 2; 9.49 lies below the half and goes to 9.
  EXPECT_EQ(t.SrcRectI(), (TRect{0, 2, 2, 9}));
  EXPECT_FALSE(t.TransformValid);
}

// A zero factor would make the matrix impossible to invert, so 0.001 is stored in its place; x =
// 1000 then lands at 1.
TEST(AffineTransformation, ZeroScaleBecomesOneThousandth) {
  TZTKAffineTransformation t;
  t.Scale(0, 2);
  EXPECT_FLOAT_EQ(t.Matrix(0, 0), 0.001f);
  EXPECT_FLOAT_EQ(t.Matrix(1, 1), 2.0f);
  ExpectPointNear(t.TransformPoint({1000, 3}), {1, 6});
}

TEST(AffineTransformation, RotateAboutCentreMovesRightPointAbove) {
  TZTKAffineTransformation t;
  t.Rotate(50, 50, 90);
  // Relative to the centre the point is (10, 0), which turns into (0, -10). As y grows downwards,
  // the result lies above the centre.
  ExpectPointNear(t.TransformPoint({60, 50}), {50, 40});
}

// Each operation acts on the result of those before it, so order matters: (1 + 10) * 2 = 22, but 1
// * 2 + 10 = 12. The skew adds 0.5 * y to x and 2 * x to y, both from the old values: 4 + 1 = 5
// and 2 + 8 = 10.
TEST(AffineTransformation, OperationsActOnEarlierResults) {
  struct TCase {
    const char* name;
    void (*build)(TZTKAffineTransformation&);
    TFloatPoint in, out;
  };
  const TCase cases[] = {
      {"translate then scale", [](TZTKAffineTransformation& t) { t.Translate(10, 0), t.Scale(2, 2); },
       {1, 1}, {22, 2}},
      {"scale then translate", [](TZTKAffineTransformation& t) { t.Scale(2, 2), t.Translate(10, 0); },
       {1, 1}, {12, 2}},
      {"skew", [](TZTKAffineTransformation& t) { t.Skew(0.5f, 2); }, {4, 2}, {5, 10}},
      {"rotate about origin", [](TZTKAffineTransformation& t) { t.Rotate(0, 0, 90); }, {1, 0},
       {0, -1}},
      {"clear", [](TZTKAffineTransformation& t) { t.Scale(3, 3), t.Clear(); }, {7, 8}, {7, 8}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKAffineTransformation t;
    c.build(t);
    ExpectPointNear(t.TransformPoint(c.in), c.out);
  }
}

TEST(AffineTransformation, ExactHalvesRoundDownwards) {
  TZTKAffineTransformation t;
  t.Translate(0.5f, 0);
  t.PrepareTransform();
  // Destination 0 maps to -0.5 and goes down to -1; destination 1 maps to 0.5 and goes down to 0.
  EXPECT_EQ(SourceOf(t, 0, 0).X, -1);
  EXPECT_EQ(SourceOf(t, 1, 0).X, 0);
  int32_t x256 = 0, y256 = 0;
  t.Transform256(0, 0, x256, y256);
  // Transform256 answers in 1/256 pixel, so -0.5 is held exactly as -128.
  EXPECT_EQ(x256, -128);
  EXPECT_EQ(y256, 0);
}

TEST(AffineTransformation, MapsDestinationBackToSource) {
  TZTKAffineTransformation t;
  t.Rotate(20, 30, 30);
  t.Scale(1.5f, 0.75f);
  t.Translate(4, -3);
  t.PrepareTransform();
  for (int32_t y = 0; y < 40; y += 3) {
    for (int32_t x = 0; x < 40; x += 3) {
      const TFloatPoint d = t.TransformPoint({float(x), float(y)});
      int32_t x256 = 0, y256 = 0;
      // Rounding is off by up to half a pixel per axis. Undoing the scale makes that 1/3 by 2/3 of
      // a source pixel, about 0.75 long, and the turn back keeps the length, so 1.0 is enough per
      // axis.
      t.Transform256(int32_t(std::lround(d.X)), int32_t(std::lround(d.Y)), x256, y256);
      // Rounding the destination moves the source by at most half a pixel times the scale.
      EXPECT_NEAR(x256 / 256.0, x, 1.0) << x << "," << y;
      EXPECT_NEAR(y256 / 256.0, y, 1.0) << x << "," << y;
    }
  }
}

// A determinant this small counts as singular, and the inverse falls back to identity: 17 stays 17
// instead of becoming 17000.
TEST(AffineTransformation, SingularMatrixInvertsToIdentity) {
  TZTKAffineTransformation t;
  t.Scale(0.001f, 0.001f);  // determinant 1e-6
  t.PrepareTransform();
  const TSource s = SourceOf(t, 17, -4);
  EXPECT_EQ(s.X, 17);
  EXPECT_EQ(s.Y, -4);
}

TEST(AffineTransformation, LargeProductsDoNotWrap) {
  // A reduction to 1/1000 gives coefficients of about 4096000; 1000 x 4096000 exceeds 32 bits.
  TZTKAffineTransformation t;
  // Only one axis shrinks, so the determinant is 0.001 and the matrix is still inverted.
  t.Scale(0.001f, 1);
  t.PrepareTransform();
  EXPECT_EQ(SourceOf(t, 1000, 0).X, 1000000);
  EXPECT_EQ(SourceOf(t, -1000, 0).X, -1000000);
  EXPECT_EQ(SourceOf(t, 30000, 0).X, 30000000);
}

// The source x would be 1000 times the 32-bit limit. It must stop at the limit of its own sign;
// wrapping could turn a far left pixel into one inside the source.
TEST(AffineTransformation, ExtremeInputsSaturate) {
  TZTKAffineTransformation t;
  t.Scale(0.001f, 1);
  t.Skew(0, 1e6f);
  t.PrepareTransform();
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t small = std::numeric_limits<int32_t>::min();
  const TSource s = SourceOf(t, small, big);
  EXPECT_EQ(s.X, small);
  int32_t x256 = 0, y256 = 0;
  t.Transform256(big, small, x256, y256);
  EXPECT_EQ(x256, big);
}

// A shift, a scale and a new source rectangle must each drop the cached bounds, or the next answer
// would describe the old shape.
TEST(AffineTransformation, BoundsAreCachedUntilAChange) {
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, 9, 9});
  EXPECT_EQ(t.GetTransformedBounds(), (TRect{0, 0, 10, 10}));
  t.Translate(10.2f, -20.7f);
  // Corners span x 10.2 .. 19.2 and y -20.7 .. -11.7.
  EXPECT_EQ(t.GetTransformedBounds(), (TRect{9, -21, 20, -11}));
  t.Scale(2, 2);
  // The corners now span x 20.4 to 38.4 and y -41.4 to -23.4.
  EXPECT_EQ(t.GetTransformedBounds(), (TRect{19, -41, 39, -22}));
  t.SetSrcRect({0, 0, 1, 1});
  // With the smaller rectangle the corners span x 20.4 to 22.4 and y -41.4 to -39.4, so only the
  // far sides move.
  EXPECT_EQ(t.GetTransformedBounds(), (TRect{19, -41, 23, -38}));
}

TEST(AffineReverseTransformation, ReverseUndoesForward) {
  TZTKAffineReverseTransformation t;
  t.Rotate(5, 7, 33);
  t.Scale(2, 3);
  t.PrepareTransform();
  const TFloatPoint p{12.5f, -3.25f};
  ExpectPointNear(t.ReverseTransform(t.TransformNormal(p)), p, 1e-3f);
  // Tolerance 0 demands that both forward methods give identical floats.
  ExpectPointNear(t.TransformNormal(p), t.TransformPoint(p), 0);
}

TEST(AffineReverseTransformation, AddTransformationAppliesTheOtherAfterwards) {
  TZTKAffineReverseTransformation t, other;
  t.Translate(1, 0);
  t.PrepareTransform();
  other.Scale(2, 2);
  t.AddTransformation(other);
  EXPECT_TRUE(t.TransformValid);
  // The shift comes first, then the added scale: (1 + 1) * 2 = 4 and 1 * 2 = 2.
  ExpectPointNear(t.TransformPoint({1, 1}), {4, 2});
  // The old coefficients stay in use until the next preparation.
  EXPECT_EQ(SourceOf(t, 4, 2).X, 3);
  t.PrepareTransform();
  EXPECT_EQ(SourceOf(t, 4, 2).X, 1);
  EXPECT_EQ(SourceOf(t, 4, 2).Y, 1);
}

TEST(AffineTransformation, RowsMapAsSinglePixelsDo) {
  TZTKAffineTransformation t;
  t.Rotate(3, 4, 37);
  t.Scale(0.3f, 1.7f);
  t.Translate(-5.5f, 2.25f);
  t.PrepareTransform();
  const int32_t count = 50;
  std::vector<int32_t> xs(count), ys(count);
  for (int32_t y : {-20, 0, 13}) {
    // Row mapping must not drift from the single-pixel result over 50 steps, also from a negative
    // start. It writes count entries to each array, hence their size.
    t.TransformRow(-7, y, count, xs.data(), ys.data());
    for (int32_t i = 0; i < count; ++i) {
      const TSource s = SourceOf(t, -7 + i, y);
      ASSERT_EQ(xs[std::size_t(i)], s.X) << i << "," << y;
      ASSERT_EQ(ys[std::size_t(i)], s.Y) << i << "," << y;
    }
  }
}
