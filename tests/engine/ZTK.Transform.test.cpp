/*
 * Runs the two bitmap transfers, TransformFilled and TransformTransfer, on tagged source bitmaps
 * and untouched back buffers, then reads back which source pixel landed where. The order is fixed
 * in the tests: build the mapping, set its source rectangle, prepare it, then transfer. Both calls
 * write the narrowed clip back into their parameter struct, and several tests check that result as
 * well as the pixels. The last test runs random cases twice, once with an affine mapping and once
 * with the same mapping behind a wrapper, and demands equal output.
 */
#include "engine/ZTK.Transform.h"

#include "engine/ZTK.Transformation.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TransferTestKit.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class Transform : public TEngineTest {};

constexpr TColorRGBA8 Clear{1, 2, 3, 4};
// The four bytes of Clear as one little-endian word: the first byte, 1, is lowest and the last, 4,
// is highest.
constexpr uint32_t ClearValue = 0x04030201;

// A fill callback that copies the source pixels and counts the pixels and runs it was given.
struct TFillLog {
  // Sums the pixel counts of the runs, while Runs counts the invocations; five runs of six pixels
  // give 30 and 5.
  int Calls = 0;
  int Runs = 0;
  uint32_t Alpha = 0;
  // The callback holds a pointer to this log, so the log must stay in place for as long as the
  // returned event can be called.
  TLineFillEvent Event() {
    return [this](int32_t, int32_t, int32_t count, const void* f, void* b, uint32_t m) {
      Calls += count;
      ++Runs;
      Alpha = m;
      std::memcpy(b, f, std::size_t(count) * 4);
    };
  }
};

// The result points at the mapping and, through the callback, at the log, so both must outlive it.
// Transfers change its ClippingRect, so each call gets a fresh struct.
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
  // The exclusive clip edge 12 shrinks to 11 because the bounds end at 10 inclusively.
  EXPECT_EQ(params.ClippingRect, (TRect{0, 0, 11, 11}));
  // The source rectangle admits 10 x 10 pixels, but only the 6 x 5 that exist in the bitmap reach
  // the callback; the rest get the clear colour.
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

// Clips one pixel wide or high are the smallest that still draw, so an edge wrongly taken as
// inclusive or exclusive would lose or widen the line.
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
  // Row 2 maps to source row 2 - 3 = -1: inside the transformed bounds but outside the source, so
  // it is cleared. Column 4 is outside the clip and keeps its old value.
  EXPECT_EQ(At(dst, 5, 2), ClearValue);
  EXPECT_EQ(At(dst, 4, 5), Untouched);
  TZTKTransformFilledParams row = Filled(t, {0, 7, 20, 8}, log);
  TransformFilled(dst, src, row);
  // With the shift of 2, destination columns 2 to 11 show source columns 0 to 9.
  EXPECT_EQ(SourceColumns(dst, 7, 2, 12), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// In the expected lists, -1 marks a destination pixel that took no source pixel.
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

// The clip overshoots the buffer on all four sides, and the scaled source, about 192 pixels
// square, covers the whole 50 x 40 buffer. Every buffer pixel must therefore be filled exactly
// once.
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
  // 49 / 3 is about 16.3 and 39 / 3 is 13, which round to source pixel (16, 13).
  EXPECT_EQ(At(dst, 49, 39), Tag(16, 13));
}

TEST_F(Transform, QuarterTurn) {
  TZTKBitmap src;
  MakeTagged(src, 4, 3);
  TZTKAffineTransformation t;
  t.Rotate(0, 0, 90);  // (x, y) -> (y, -x)
  // The turn leaves y between -3 and 0; the shift brings it back to 0 to 3. Source (x, y) ends at
  // (y, 3 - x), so the 4 x 3 source fills a 3 x 4 buffer.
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
      // The inverse of the mapping above: destination (2, 0) must show source (3, 2).
      ASSERT_EQ(At(dst, x, y), Tag(3 - y, x)) << x << "," << y;
    }
  }
}

// Unlike the filled transfer, this one leaves pixels without a source alone instead of clearing
// them. It also moves the clipped area so that its top left corner lands at the given origin.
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
  // The far edges come back one lower, 40 as 39, written into the caller's struct.
  EXPECT_EQ(params.DstClip, (TRect{22, 30, 39, 39}));
  // The area starts at (22, 30), source (2, 0), and lands at (1, 1).
  EXPECT_EQ(SourceRows(dst, 1, 0, 10), (std::vector<int32_t>{-1, -1, -1, 2, 3, 4, 5, -1, -1, -1}));
  EXPECT_EQ(SourceColumns(dst, 3, 0, 10), (std::vector<int32_t>{-1, 2, 3, 4, 5, 6, 7, -1, -1, -1}));
}

// Both the mapping and the transfer's source rectangle claim far more than the 5 x 5 bitmap holds,
// so the bitmap's own size has to be the limit.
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

// The 30 x 30 area placed at (4, 4) fits the 8 x 8 buffer only with its first 4 x 4 pixels, so the
// last buffer pixel shows source (7 - 4, 7 - 4).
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
  // An empty clip, here of width 0, comes back as it was given; its far edges are not lowered as
  // they are for a clip that draws.
  EXPECT_EQ(params.DstClip, (TRect{3, 3, 3, 5}));
  EXPECT_EQ(SourceColumns(dst, 3, 0, 5), std::vector<int32_t>(5, -1));
}

namespace TransformPathTests {

// The affine mapping behind a transformation that is not affine in type, so the transfers
// take their general path, which maps every pixel through TransformRow and reads a block.
class TGeneralMapping : public TZTKTransformation {
public:
  // Takes the source rectangle once, so it must be set on the affine mapping before wrapping. The
  // affine mapping is held by reference and must outlive this object.
  explicit TGeneralMapping(TZTKAffineTransformation& affine) : FAffine(affine) { SetSrcRect(affine.SrcRect()); }
  void Transform(int32_t dstX, int32_t dstY, int32_t& srcX, int32_t& srcY) const override {
    FAffine.Transform(dstX, dstY, srcX, srcY);
  }
  void TransformRow(int32_t dstX, int32_t dstY, int32_t count, int32_t* srcX, int32_t* srcY) const override {
    FAffine.TransformRow(dstX, dstY, count, srcX, srcY);
  }
  void Transform256(int32_t dstX, int32_t dstY, int32_t& srcX256, int32_t& srcY256) const override {
    FAffine.Transform256(dstX, dstY, srcX256, srcY256);
  }
  void PrepareTransform() override { FAffine.PrepareTransform(); }
  TRect GetTransformedBounds() override { return FAffine.GetTransformedBounds(); }

private:
  TZTKAffineTransformation& FAffine;
};

// Every call a fill callback gets, with the pixels it was handed.
struct TCallLog {
  // One entry per call: x, y, count and alpha, followed by the count pixels. Comparing two logs
  // therefore also compares where runs begin and end, not just the pixels they carry.
  std::vector<std::vector<int32_t>> Calls;
  TLineFillEvent Event() {
    return [this](int32_t x, int32_t y, int32_t count, const void* f, void* b, uint32_t m) {
      std::vector<int32_t> call{x, y, count, int32_t(m)};
      const auto* pixels = static_cast<const uint32_t*>(f);
      call.insert(call.end(), pixels, pixels + count);
      Calls.push_back(std::move(call));
      std::memcpy(b, f, std::size_t(count) * 4);
    };
  }
};

// Collects the pixels row by row, so two buffers of equal size can be compared in one check.
std::vector<uint32_t> BufferPixels(const TZTKBuffer& buffer) {
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < buffer.Height(); ++y) {
    for (int32_t x = 0; x < buffer.Width(); ++x) {
      pixels.push_back(At(buffer, x, y));
    }
  }
  return pixels;
}

// A Gray8 bitmap whose pixels vary with x and y, and a copy of one byte onto a pixel.
void MakeGray(TZTKBitmap& bitmap, int32_t width, int32_t height) {
  bitmap.SetSize(width, height, TZTKColorFormat::Gray8);
  std::vector<uint8_t> pixels(std::size_t(width) * std::size_t(height));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The sum wraps at 256. At width 10, pixel (3, 2) has index 23 and gets 23 * 7 + 2 * 13 = 187.
    pixels[i] = uint8_t(i * 7 + i / std::size_t(width) * 13);
  }
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, width, height, pixels.data());
}

// Gray8 has one byte per pixel, so a four-byte copy would read neighbouring pixels. The other
// bytes of the destination pixel keep their values.
void CopyByte(const void* f, void* b, uint16_t, const TZTKImpastoLight*) {
  std::memcpy(b, f, 1);
}

}  // namespace TransformPathTests

// The affine path steps the sums and reads the tiles in place; it must give what the general
// path gives, call for call and pixel for pixel: turns, scales, sizes that are not multiples
// of the tile size, clips over edge tiles and empty slots.
TEST_F(Transform, AffinePathMatchesTheGeneralPath) {
  using namespace TransformPathTests;
  // The fixed seed repeats the same rounds on each run of a build, so a round named in a failure
  // can be reproduced.
  std::mt19937 random(120);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  const auto between = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); };
  for (int round = 0; round < 60; ++round) {
    TZTKBitmap src;
    const int32_t width = between(1, 300), height = between(1, 300);
    // Every fourth source is Gray8, which only the transfer takes.
    const bool gray = round % 4 == 3;
    if (gray) {
      MakeGray(src, width, height);
    } else {
      MakeTagged(src, width, height);
    }
    src.SetMasterAlpha(uint16_t(between(1, 255)));
    if (round % 3 == 0) {
      // Leaves one tile slot empty in every third round, so both paths must agree on what a hole
      // yields.
      src.TileManager()->DetachTile(between(0, src.TileManager()->NrTiles() - 1));
    }
    TZTKAffineTransformation affine;
    // Moves the middle of the source to the origin first, so that the turn and scale act about the
    // centre; the later shift moves the result towards the buffer.
    affine.Translate(-width / 2.0f, -height / 2.0f);
    // Every fourth round uses an exact quarter turn, zero included, where source coordinates run
    // along rows or columns. The other rounds take any angle.
    affine.Rotate(0, 0, round % 4 == 0 ? float(between(0, 3) * 90) : uniform(-180, 180));
    if (round % 5 == 1) {
      affine.Scale(uniform(0.3f, 3), uniform(0.3f, 3));
    }
    affine.Translate(uniform(0, 200), uniform(0, 200));
    // The far sides may fall before the near ones, say left 15 and right 4, so inverted source
    // rectangles occur too.
    affine.SetSrcRect({uniform(-20, 20), uniform(-20, 20), uniform(0, float(width) + 20), uniform(0, float(height) + 20)});
    // Must come before the transfers, because the wrapper forwards to this same object and both
    // paths read its prepared coefficients.
    affine.PrepareTransform();
    TGeneralMapping general(affine);
    // Left can reach 150 while right can be as low as 100, so some clips are empty; others
    // overshoot the 400 x 400 buffer on either side.
    const TRect clip{between(-20, 150), between(-20, 150), between(100, 420), between(100, 420)};
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << width << " x " << height);

    TZTKBackBuffer steppedDst, generalDst;
    MakeUntouched(steppedDst, 400, 400);
    MakeUntouched(generalDst, 400, 400);
    TCallLog steppedLog, generalLog;
    // Each path needs its own parameters and log, since the call rewrites the clip and the
    // callback appends to the log.
    TZTKTransformFilledParams stepped{&affine, clip, steppedLog.Event(), Clear};
    TZTKTransformFilledParams plain{&general, clip, generalLog.Event(), Clear};
    if (!gray) {
      EXPECT_EQ(TransformFilled(steppedDst, src, stepped), TransformFilled(generalDst, src, plain));
      EXPECT_EQ(stepped.ClippingRect, plain.ClippingRect);
      EXPECT_EQ(steppedLog.Calls, generalLog.Calls);
      EXPECT_EQ(BufferPixels(steppedDst), BufferPixels(generalDst));
    }

    // Starts again from untouched buffers, so nothing from the filled transfer can hide a
    // difference in this one.
    MakeUntouched(steppedDst, 300, 300);
    MakeUntouched(generalDst, 300, 300);
    // Near sides stop at half the size and far sides start there, so this rectangle is never
    // inverted, though it may reach 5 pixels beyond the source on each side.
    const TRect srcRect{between(-5, width / 2), between(-5, height / 2), between(width / 2, width + 5),
                        between(height / 2, height + 5)};
    // Negative origins push part of the area off the top or left of the buffer, which both paths
    // must cut in the same way.
    const TRect origin{between(-30, 30), between(-30, 30), 0, 0};
    TZTKTransformParams steppedTransfer{&affine, {0, 0, 400, 400}, {-50, -50, 400, 400}, clip, srcRect, origin,
                                         gray ? CopyByte : CopyPixel4};
    TZTKTransformParams generalTransfer{&general, {0, 0, 400, 400}, {-50, -50, 400, 400}, clip, srcRect, origin,
                                         gray ? CopyByte : CopyPixel4};
    TransformTransfer(steppedDst, src, steppedTransfer);
    TransformTransfer(generalDst, src, generalTransfer);
    EXPECT_EQ(steppedTransfer.DstClip, generalTransfer.DstClip);
    EXPECT_EQ(BufferPixels(steppedDst), BufferPixels(generalDst));
  }
}
