#include "core/bitmap/Core.Bitmap.Transformation.h"

#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

namespace {

class BitmapTransformation : public TEngineTest {
protected:
  // The bitmaps go before the engine does.
  void TearDown() override {
    Src.Delete();
    Dst.Delete();
    TEngineTest::TearDown();
  }

  // A Gray8 source of w x h whose pixel (x, y) is (x + 10 * y) % 250 + 1, never 0.
  void MakeSource(int w, int h) {
    std::vector<uint8_t> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p[y * w + x] = static_cast<uint8_t>((x + 10 * y) % 250 + 1);
    FillBitmap(Src, w, h, TZTKColorFormat::Gray8, p);
  }
  void MakeDestination(int w, int h, uint8_t value) {
    Dst.SetSize(w, h, TZTKColorFormat::Gray8);
    TZTKBitmapHelper(Dst).Clear(TColorGray8(value));
  }
  uint8_t At(int x, int y) { return BitmapValues<uint8_t>(Dst)[static_cast<size_t>(y) * Dst.Width() + x]; }

  TZTKBitmap Src, Dst;
  TZTKAffineTransformation T;
};

const TBitmapTransformColor kFill(TColorGray8(0));

}  // namespace

TEST_F(BitmapTransformation, InvalidOrMismatchedColoursAreRefused) {
  MakeSource(8, 8);
  MakeDestination(8, 8, 7);
  T.SetSrcRect({0, 0, 7, 7});
  EXPECT_FALSE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, TBitmapTransformColor(),
                                                nullptr));
  // A colour of another pixel size would overrun the pixel copies.
  EXPECT_FALSE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Linear,
                                                TBitmapTransformColor(TColorRGBA16{1, 2, 3, 4}), nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(Dst), std::vector<uint8_t>(64, 7));
  EXPECT_EQ(Dst.UpdateCount(), 0);
}

TEST_F(BitmapTransformation, IdentityNearestCopiesTheSourceRectangle) {
  MakeSource(100, 90);
  MakeDestination(100, 90, 0);
  T.SetSrcRect({0, 0, 99, 89});
  std::vector<int> reported;
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, kFill,
                                               [&](uint8_t p) { reported.push_back(p); }));
  EXPECT_EQ(BitmapValues<uint8_t>(Dst), BitmapValues<uint8_t>(Src));
  EXPECT_EQ(reported.back(), 100);
}

TEST_F(BitmapTransformation, PiecesOutsideTheBoundsKeepTheirPixels) {
  MakeSource(10, 10);
  MakeDestination(300, 20, 99);
  T.SetSrcRect({0, 0, 9, 9});
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, kFill, nullptr));
  EXPECT_EQ(At(9, 9), (9 + 90) % 250 + 1);
  EXPECT_EQ(At(10, 3), 0);   // inside the transformed bounds, outside the source: fill
  EXPECT_EQ(At(11, 3), 99);  // beyond the bounds: untouched
  EXPECT_EQ(At(200, 5), 99);
}

TEST_F(BitmapTransformation, PiecesMappingWhollyOutsideTheSourceAreFilled) {
  MakeSource(10, 10);
  MakeDestination(300, 10, 99);
  T.SetSrcRect({0, 0, 299, 9});  // reaches far beyond the 10-pixel source
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, kFill, nullptr));
  EXPECT_EQ(At(150, 5), 0);
  EXPECT_EQ(At(5, 5), 56);
}

TEST_F(BitmapTransformation, LinearEdgePixels) {
  MakeSource(6, 4);
  MakeDestination(6, 4, 99);
  T.SetSrcRect({0, 0, 5, 3});
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Linear, kFill, nullptr));
  EXPECT_EQ(At(0, 0), 1);   // fractions 0: the pixel itself
  EXPECT_EQ(At(4, 2), 25);
  EXPECT_EQ(At(5, 1), 0);   // the last column counts as outside for neighbours
  EXPECT_EQ(At(2, 3), 0);   // and so does the last row
}

TEST_F(BitmapTransformation, RotationKeepsTheCentreAndFillsTheCorners) {
  MakeSource(200, 200);
  MakeDestination(200, 200, 99);
  T.Rotate(100, 100, 30);
  T.SetSrcRect({0, 0, 199, 199});
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Linear, kFill, nullptr));
  EXPECT_NEAR(At(100, 100), (100 + 1000) % 250 + 1, 1);
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(199, 199), 0);
}
