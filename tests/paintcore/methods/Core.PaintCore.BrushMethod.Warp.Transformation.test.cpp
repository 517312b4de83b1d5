/*
 * Checks how a field of 16.16 vectors turns a destination pixel into a source position counted in
 * 1/256 pixel. The size, both rectangles, the scale and the offset go in first, PrepareTransform
 * derives the constants from them, and vectors are then written into a loaded window. The early
 * tests use hand-worked positions, while the last recomputes each one independently and also
 * compares the window lookup with the mapping called directly.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Transformation.h"

#include "engine/base/ZTK.LowLevel.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PaintCoreWarpTransformationTest : public TPaintCoreTest {
protected:
  // Its tiles go before the engine that keeps them.
  void TearDown() override {
    Owned.reset();
    TPaintCoreTest::TearDown();
  }
  // The warp brush's set-up over a w x h layer, the whole field loaded.
  void Identity(int32_t w, int32_t h) {
    // The edges are inclusive: 64 pixels span 0 to 63, so 63 steps over a span of 63 give a scale
    // of exactly 1.
    const TFloatRect r{0, 0, float(w - 1), float(h - 1)};
    Transformation.VectorMap().SetSize(w, h);
    Transformation.SetSrcRect(r);
    Transformation.SetMappingRect(r);
    Transformation.PrepareTransform();
    Transformation.VectorMap().LoadVectors(0, 0, w, h);
  }
  // Must stay declared ahead of the reference below, which is bound by dereferencing it during
  // construction.
  std::unique_ptr<TPaintCoreWarpTransformation> Owned = std::make_unique<TPaintCoreWarpTransformation>();
  TPaintCoreWarpTransformation& Transformation = *Owned;
};

TEST_F(PaintCoreWarpTransformationTest, AVectorMovesTheSourceIn24Dot8) {
  Identity(64, 64);
  EXPECT_TRUE(Transformation.TransformValid);
  // The vector is (1.5, -0.5) pixels, so x becomes 11.5 * 256 = 2944 and y becomes 9.5 * 256 =
  // 2432.
  Transformation.VectorMap().SetFixedVector(10, 10, {0x18000, -0x8000});
  int32_t x = 0, y = 0;
  EXPECT_TRUE(Transformation.TransformEx256(10, 10, x, y));
  EXPECT_EQ(x, 2944);
  EXPECT_EQ(y, 2432);
  Transformation.Transform256(10, 10, x, y);
  EXPECT_EQ(x, 2944);
  EXPECT_EQ(y, 2432);
  // The whole-pixel call leaves the vector out: with it, x could not come to 10.
  Transformation.Transform(10, 10, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
}

TEST_F(PaintCoreWarpTransformationTest, NoVectorMeansThePixelItself) {
  Identity(64, 64);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(Transformation.TransformEx256(7, 9, x, y));
  EXPECT_EQ(x, 7 * 256);
  EXPECT_EQ(y, 9 * 256);
  Transformation.VectorMap().LoadVectors(0, 0, 5, 5);
  EXPECT_FALSE(Transformation.TransformEx256(40, 40, x, y));
  EXPECT_EQ(Transformation.GetTransformedBounds(), (TRect{-2147483647, -2147483647, 2147483647, 2147483647}));
}

TEST_F(PaintCoreWarpTransformationTest, AOnePixelLayerMapsOneToOne) {
  // Width - 1 is 0 here, so steps and span are both 0 and the scale has to fall back to 1 instead
  // of 0 / 0.
  Identity(1, 1);
  Transformation.VectorMap().SetFixedVector(0, 0, {0x10000, 0});
  int32_t x = 0, y = 0;
  EXPECT_TRUE(Transformation.TransformEx256(0, 0, x, y));
  EXPECT_EQ(x, 256);
  EXPECT_EQ(y, 0);
}

TEST_F(PaintCoreWarpTransformationTest, ScalingAndOffsetShapeTheMapping) {
  Identity(64, 64);
  Transformation.Scale(2, 2);
  Transformation.SetOffset({1.0f, 0.0f});
  // Identity has already prepared the constants, so they are derived again for the new scale and
  // offset.
  Transformation.PrepareTransform();
  // The vector of (9, 10) serves (10, 10) and counts twice.
  Transformation.VectorMap().SetFixedVector(9, 10, {0x8000, 0});
  int32_t x = 0, y = 0;
  EXPECT_TRUE(Transformation.TransformEx256(10, 10, x, y));
  // Half a pixel counted twice moves x by one: 10 + 2 * 0.5 = 11.
  EXPECT_EQ(x, 11 * 256);
  EXPECT_EQ(y, 10 * 256);
}

// Against the fixed-point formula with the library's multiplication and rounding, for
// fields scaled between rectangles of several sizes and offsets, and vectors up to the 32-bit
// ends.
TEST_F(PaintCoreWarpTransformationTest, TheMappingFollowsItsFixedPointFormula) {
  struct TCase {
    TFloatRect Src, Mapping;
    float Scale;
  };
  const TCase cases[] = {
      {{0, 0, 63, 47}, {0, 0, 63, 47}, 1.0f},
      {{3.5f, -2.25f, 100.0f, 20.0f}, {-7.0f, 1.5f, 30.0f, 90.0f}, 0.75f},
      {{-4000.0f, 10.0f, 4000.0f, 12.0f}, {0, 0, 1.0f, 5000.0f}, 3.0f},
  };
  uint64_t seed = 977;
  const auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>(seed >> 32);
  };
  for (const TCase& c : cases) {
    Transformation.VectorMap().SetSize(64, 48);
    Transformation.SetSrcRect(c.Src);
    Transformation.SetMappingRect(c.Mapping);
    // One object serves all the cases, so the expected values hold only if each call replaces the
    // last scale. Multiplying up would give 0.75 * 3 = 2.25 in the third case, not 3.
    Transformation.Scale(c.Scale, c.Scale);
    Transformation.PrepareTransform();
    Transformation.VectorMap().LoadVectors(0, 0, 64, 48);
    // The set-up's own fixed-point values, as PrepareTransform derives them.
    const auto fixed = [](float v) { return RoundToInt32(double(v) * 65536.0); };
    const auto scaleOf = [](int32_t size, float span) {
      const float steps = float(size - 1);
      // In the second case the mapping is 37 wide, which gives 63 / 37, about 1.70 field steps per
      // unit.
      return steps == 0 || span == 0 ? 1.0f : steps / span;
    };
    const float dstScaleX = scaleOf(64, c.Mapping.Right - c.Mapping.Left);
    const float dstScaleY = scaleOf(48, c.Mapping.Bottom - c.Mapping.Top);
    const auto axis = [&](int32_t dst, int32_t vector, float dstLeft, float dstScale, float srcLeft, float srcScale) {
      const TFixed u = FixedMul(static_cast<TFixed>(int64_t(dst) * 65536 - fixed(dstLeft)), fixed(dstScale));
      // The two scales are multiplied as floats and rounded to fixed point once; rounding each
      // separately could change the last bits.
      const TFixed p = FixedMul(vector, fixed(dstScale * c.Scale));
      // The sum is taken in 64 bits because a vector at either 32-bit end could overflow a signed
      // 32-bit addition.
      const TFixed g = FixedMul(static_cast<TFixed>(int64_t(u) + p), fixed(1.0f / srcScale));
      // The narrowing to float is part of the expected result: large positions lose low bits here,
      // before the rounding to 1/256.
      const float position = static_cast<float>(double(int64_t(g) + fixed(srcLeft)) / 65536.0);
      return RoundToInt32(double(position) * 256.0);
    };
    for (int32_t i = 0; i < 4000; ++i) {
      const int32_t x = (next() & 0x7FFFFFFF) % 64, y = (next() & 0x7FFFFFFF) % 48;
      const int32_t shift = i % 17;
      // The shift runs from 0 to 16, giving vectors from full range down to under one pixel; at i
      // = 0, 35 and so on both ends meet in one vector.
      const TPaintCoreFixedPoint v{i % 5 == 0 ? INT32_MIN : next() >> shift, i % 7 == 0 ? INT32_MAX : next() >> shift};
      Transformation.VectorMap().SetFixedVector(x, y, v);
      int32_t sx = 0, sy = 0;
      ASSERT_EQ(Transformation.TransformEx256(x, y, sx, sy), v.X != 0 || v.Y != 0);
      // With no vector the call returns false and the formula is not what it answers with, so only
      // the return value is checked.
      if (v.X == 0 && v.Y == 0) continue;
      ASSERT_EQ(sx, axis(x, v.X, c.Mapping.Left, dstScaleX, c.Src.Left, scaleOf(64, c.Src.Right - c.Src.Left)))
          << x << ", " << y;
      ASSERT_EQ(sy, axis(y, v.Y, c.Mapping.Top, dstScaleY, c.Src.Top, scaleOf(48, c.Src.Bottom - c.Src.Top)))
          << x << ", " << y;
      // The constants at hand give the same mapping without the window.
      int32_t mx = 0, my = 0;
      Transformation.Mapping().Map(x, y, v, mx, my);
      ASSERT_EQ(mx, sx) << x << ", " << y;
      ASSERT_EQ(my, sy) << x << ", " << y;
    }
  }
}

}  // namespace
