#include "engine/ZTK.Transform.h"

#include "engine/ZTK.Transformation.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TransferTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Transform : public TEngineTest {};

constexpr TColorRGBA8 Clear{1, 2, 3, 4};
constexpr uint32_t ClearValue = 0x04030201;

// A fill callback that copies the source pixels and counts the pixels and runs it was given.
struct TFillLog {
  int Calls = 0;
  int Runs = 0;
  uint32_t Alpha = 0;
  TLineFillEvent Event() {
    return [this](int32_t, int32_t, int32_t count, const void* f, void* b, uint32_t m) {
      Calls += count;
      ++Runs;
      Alpha = m;
      std::memcpy(b, f, std::size_t(count) * 4);
    };
  }
};

TZTKTransformFilledParams Filled(TZTKTransformation& t, const TRect& clip, TFillLog& log) {
  return {&t, clip, log.Event(), Clear};
}

}  // namespace

TEST_F(Transform, FilledCopiesThroughIdentityAndClearsOutside) {
  TZTKBitmap src;
  MakeTagged(src, 6, 5);
  src.SetMasterAlpha(77);
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, 9, 9});  // reaches beyond the 6 x 5 source
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 12, 12);
  TFillLog log;
  TZTKTransformFilledParams params = Filled(t, {0, 0, 12, 12}, log);
  TransformFilled(dst, src, params);
  EXPECT_EQ(params.ClippingRect, (TRect{0, 0, 11, 11}));
  EXPECT_EQ(log.Calls, 30);
  // Each row's six mapped pixels come as one run.
  EXPECT_EQ(log.Runs, 5);
  EXPECT_EQ(log.Alpha, 77u);
  for (int32_t y = 0; y < 12; ++y) {
    for (int32_t x = 0; x < 12; ++x) {
      // The transformed bounds are (0, 0, 10, 10), taken inclusively.
      const uint32_t expected = x < 6 && y < 5 ? Tag(x, y) : x <= 10 && y <= 10 ? ClearValue : Untouched;
      ASSERT_EQ(At(dst, x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(Transform, FilledSingleColumnAndRow) {
  TZTKBitmap src;
  MakeTagged(src, 10, 10);
  TZTKAffineTransformation t;
  t.Translate(2, 3);
  t.SetSrcRect({0, 0, 9, 9});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 20, 20);
  TFillLog log;
  TZTKTransformFilledParams column = Filled(t, {5, 0, 6, 20}, log);
  TransformFilled(dst, src, column);
  EXPECT_EQ(SourceRows(dst, 5, 3, 13), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(At(dst, 5, 2), ClearValue);
  EXPECT_EQ(At(dst, 4, 5), Untouched);
  TZTKTransformFilledParams row = Filled(t, {0, 7, 20, 8}, log);
  TransformFilled(dst, src, row);
  EXPECT_EQ(SourceColumns(dst, 7, 2, 12), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Transform, FilledWritesNothingWhenNoPixelMapsInside) {
  TZTKBitmap src;
  MakeTagged(src, 10, 10);
  TZTKAffineTransformation t;
  PrepareMappingNowhere(t);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 10, 10);
  TFillLog log;
  TZTKTransformFilledParams params = Filled(t, {0, 0, 10, 10}, log);
  TransformFilled(dst, src, params);
  EXPECT_EQ(log.Calls, 0);
  EXPECT_EQ(SourceColumns(dst, 0, 0, 10), std::vector<int32_t>(10, -1));
}

TEST_F(Transform, FilledStaysInsideTheBackBuffer) {
  TZTKBitmap src;
  MakeTagged(src, 64, 64);
  TZTKAffineTransformation t;
  t.Scale(3, 3);
  t.SetSrcRect({0, 0, 63, 63});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 50, 40);
  TFillLog log;
  TZTKTransformFilledParams params = Filled(t, {-30, -30, 500, 500}, log);
  TransformFilled(dst, src, params);  // ASan reports any write past the buffer
  EXPECT_EQ(log.Calls, 50 * 40);
  EXPECT_EQ(At(dst, 49, 39), Tag(16, 13));
}

TEST_F(Transform, QuarterTurn) {
  TZTKBitmap src;
  MakeTagged(src, 4, 3);
  TZTKAffineTransformation t;
  t.Rotate(0, 0, 90);  // (x, y) -> (y, -x)
  t.Translate(0, 3);
  t.SetSrcRect({0, 0, 3, 2});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 3, 4);
  TFillLog log;
  TZTKTransformFilledParams params = Filled(t, {0, 0, 3, 4}, log);
  TransformFilled(dst, src, params);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 3; ++x) {
      ASSERT_EQ(At(dst, x, y), Tag(3 - y, x)) << x << "," << y;
    }
  }
}

TEST_F(Transform, TransferPlacesTheAreaAtTheOriginAndSkipsOutside) {
  TZTKBitmap src;
  MakeTagged(src, 8, 8);
  TZTKAffineTransformation t;
  t.Translate(20, 30);
  t.SetSrcRect({0, 0, 7, 7});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 10, 10);
  // Only source rows 2 .. 5 may be read.
  TZTKTransformParams params{&t, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {22, 30, 40, 40},
                             {0, 2, 7, 5}, {1, 1, 0, 0}, CopyPixel4};
  TransformTransfer(dst, src, params);
  EXPECT_EQ(params.DstClip, (TRect{22, 30, 39, 39}));
  // The area starts at (22, 30), source (2, 0), and lands at (1, 1).
  EXPECT_EQ(SourceRows(dst, 1, 0, 10), (std::vector<int32_t>{-1, -1, -1, 2, 3, 4, 5, -1, -1, -1}));
  EXPECT_EQ(SourceColumns(dst, 3, 0, 10), (std::vector<int32_t>{-1, 2, 3, 4, 5, 6, 7, -1, -1, -1}));
}

TEST_F(Transform, TransferNeverReadsOutsideTheSource) {
  TZTKBitmap src;
  MakeTagged(src, 5, 5);
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, 20, 20});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 10, 10);
  TZTKTransformParams params{&t, {0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10},
                             {0, 0, 20, 20}, {0, 0, 0, 0}, CopyPixel4};
  TransformTransfer(dst, src, params);
  EXPECT_EQ(SourceColumns(dst, 4, 0, 10), (std::vector<int32_t>{0, 1, 2, 3, 4, -1, -1, -1, -1, -1}));
  EXPECT_EQ(At(dst, 0, 5), Untouched);
}

TEST_F(Transform, TransferCutsWhatWouldLandOutsideTheBuffer) {
  TZTKBitmap src;
  MakeTagged(src, 30, 30);
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, 29, 29});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 8, 8);
  TZTKTransformParams params{&t, {0, 0, 30, 30}, {0, 0, 30, 30}, {0, 0, 30, 30},
                             {0, 0, 29, 29}, {4, 4, 0, 0}, CopyPixel4};
  TransformTransfer(dst, src, params);  // ASan reports any write past the buffer
  EXPECT_EQ(At(dst, 7, 7), Tag(3, 3));
  EXPECT_EQ(At(dst, 3, 3), Untouched);
}

TEST_F(Transform, TransferOfAnEmptyClipDoesNothing) {
  TZTKBitmap src;
  MakeTagged(src, 5, 5);
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, 4, 4});
  t.PrepareTransform();
  TZTKBackBuffer dst;
  MakeUntouched(dst, 5, 5);
  TZTKTransformParams params{&t, {0, 0, 5, 5}, {0, 0, 5, 5}, {3, 3, 3, 5},
                             {0, 0, 4, 4}, {0, 0, 0, 0}, CopyPixel4};
  TransformTransfer(dst, src, params);
  EXPECT_EQ(params.DstClip, (TRect{3, 3, 3, 5}));
  EXPECT_EQ(SourceColumns(dst, 3, 0, 5), std::vector<int32_t>(5, -1));
}
