#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Transformation.h"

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
    const TFloatRect r{0, 0, float(w - 1), float(h - 1)};
    Transformation.VectorMap().SetSize(w, h);
    Transformation.SetSrcRect(r);
    Transformation.SetMappingRect(r);
    Transformation.PrepareTransform();
    Transformation.VectorMap().LoadVectors(0, 0, w, h);
  }
  std::unique_ptr<TPaintCoreWarpTransformation> Owned = std::make_unique<TPaintCoreWarpTransformation>();
  TPaintCoreWarpTransformation& Transformation = *Owned;
};

TEST_F(PaintCoreWarpTransformationTest, AVectorMovesTheSourceIn24Dot8) {
  Identity(64, 64);
  EXPECT_TRUE(Transformation.TransformValid);
  Transformation.VectorMap().SetFixedVector(10, 10, {0x18000, -0x8000});
  int32_t x = 0, y = 0;
  EXPECT_TRUE(Transformation.TransformEx256(10, 10, x, y));
  EXPECT_EQ(x, 2944);
  EXPECT_EQ(y, 2432);
  Transformation.Transform256(10, 10, x, y);
  EXPECT_EQ(x, 2944);
  EXPECT_EQ(y, 2432);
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
  Transformation.PrepareTransform();
  // The vector of (9, 10) serves (10, 10) and counts twice.
  Transformation.VectorMap().SetFixedVector(9, 10, {0x8000, 0});
  int32_t x = 0, y = 0;
  EXPECT_TRUE(Transformation.TransformEx256(10, 10, x, y));
  EXPECT_EQ(x, 11 * 256);
  EXPECT_EQ(y, 10 * 256);
}

}  // namespace
