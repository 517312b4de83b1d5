/*
 * Checks which source pixel Transfer and BlockTransfer put where, for plain copies, clipped copies
 * and stretches. The sources are tagged with their own coordinates and the transfers run through a
 * line routine, in most cases a plain 4-byte copy, so a destination pixel read back names the
 * source pixel it came from. Destinations are mostly filled with Untouched first, which makes a
 * stray write show up as well. Several tests also read the parameter record after the call,
 * because Transfer narrows its rectangles in place to the part it really wrote.
 */
#include "engine/ZTK.Transfer.h"

#include "engine/ZTK.TransferBlock.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TransferTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fixture has the same name as the function under test and hides it inside the test bodies,
// hence the leading :: in the calls to ::Transfer.
class Transfer : public TEngineTest {};

// Expects the one-to-one copy of source pixels (sx, sy) onto dst pixels (sx + dx, sy + dy)
// inside written, and Untouched everywhere else.
void ExpectCopied(const TZTKBuffer& dst, const TRect& written, int32_t dx, int32_t dy) {
  for (int32_t y = 0; y < dst.Height(); ++y) {
    for (int32_t x = 0; x < dst.Width(); ++x) {
      // The right and bottom edges are exclusive, so an empty rectangle has no inside and the
      // check becomes "nothing was written".
      const bool inside = x >= written.Left && x < written.Right && y >= written.Top &&
                          y < written.Bottom;
      ASSERT_EQ(At(dst, x, y), inside ? Tag(x - dx, y - dy) : Untouched) << x << "," << y;
    }
  }
}

// Records each call of a line routine: the first source pixel, the count and the alpha.
struct TLineCall {
  uint32_t First;
  uint32_t Count;
  uint16_t M;
  friend bool operator==(const TLineCall&, const TLineCall&) = default;
};
// Global because a line routine gets no context pointer to carry a list. It keeps its content
// between transfers, so clear it before using RecordLine.
std::vector<TLineCall> LineCalls;

// Reads the tag of the run's first pixel and leaves the destination as it is.
void RecordLine(const void* src, void*, uint32_t count, uint16_t m, const TZTKImpastoLight*) {
  uint32_t first = 0;
  std::memcpy(&first, src, 4);
  LineCalls.push_back({first, count, m});
}

}  // namespace

TEST_F(Transfer, IntoBufferWritesOnlyTheOverlapAndReportsIt) {
  TZTKBitmap src;
  MakeTagged(src, 20, 10);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 16, 8);
  // The 10 x 6 source rectangle placed at (10, -2) would cover (10, -2) - (20, 4). The 16 x 8
  // buffer leaves (10, 0) - (16, 4), so the two top rows drop out and the source starts at row 1 +
  // 2 = 3.
  TZTKTransferParams params{{10, -2}, {0, 0, 100, 100}, {2, 1, 12, 7}, CopyLine4};
  ::Transfer(dst, src, params);
  EXPECT_EQ(params.DstClip, (TRect{10, 0, 16, 4}));
  EXPECT_EQ(params.SrcRect, (TRect{2, 3, 8, 7}));
  ExpectCopied(dst, {10, 0, 16, 4}, 8, -3);
}

TEST_F(Transfer, IntoBufferCutsTheSourceRectangleFirst) {
  TZTKBitmap src;
  MakeTagged(src, 8, 8);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 20, 20);
  // The source rectangle reaches 4 pixels left of and 2 above the source.
  TZTKTransferParams params{{5, 5}, {0, 0, 20, 20}, {-4, -2, 4, 6}, CopyLine4};
  ::Transfer(dst, src, params);
  // Cutting the source rectangle to (0, 0) - (4, 6) moves the target position by the same 4 and 2
  // pixels, from (5, 5) to (9, 7).
  EXPECT_EQ(params.DstClip, (TRect{9, 7, 13, 13}));
  ExpectCopied(dst, {9, 7, 13, 13}, 9, 7);

  TZTKBackBuffer untouched;
  MakeUntouched(untouched, 20, 20);
  // Column 8 is the first one past the 8 pixel wide source, so nothing is left to copy.
  TZTKTransferParams outside{{0, 0}, {0, 0, 20, 20}, {8, 0, 12, 4}, CopyLine4};
  ::Transfer(untouched, src, outside);
  ExpectCopied(untouched, {}, 0, 0);
}

TEST_F(Transfer, RowsTopToBottomWithTheRealAlphaEvenWhenZero) {
  TZTKBitmap src;
  MakeTagged(src, 4, 3);
  src.SetMasterAlpha(0);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 4, 3);
  LineCalls.clear();
  TZTKTransferParams params{{0, 0}, {0, 0, 4, 3}, {1, 0, 4, 3}, RecordLine};
  ::Transfer(dst, src, params);
  // One call per row, each starting at source column 1 with 3 pixels. Skipping the transfer for
  // alpha 0 would leave the list empty.
  EXPECT_EQ(LineCalls, (std::vector<TLineCall>{{Tag(1, 0), 3, 0}, {Tag(1, 1), 3, 0}, {Tag(1, 2), 3, 0}}));
}

TEST_F(Transfer, EqualSizesNeverScaleWhateverTheirPositions) {
  TZTKBitmap src;
  MakeTagged(src, 30, 30);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 40, 40);
  TZTKStretchTransferParams params{{12, 5, 22, 15}, {0, 0, 40, 40}, {3, 7, 13, 17}, CopyLine4};
  // Selects the rounded mapping, which must make no difference here: both sides are 10 pixels
  // long, so the offsets stay 12 - 3 = 9 and 5 - 7 = -2.
  params.StretchTruncate = false;
  ::Transfer(dst, src, params);
  EXPECT_EQ(params.DstClip, (TRect{12, 5, 22, 15}));
  ExpectCopied(dst, {12, 5, 22, 15}, 9, -2);
}

TEST_F(Transfer, ThreeColumnsOntoFiveInBothMappings) {
  TZTKBitmap src;
  MakeTagged(src, 3, 3);
  struct TCase {
    const char* name;
    bool truncate;
    std::vector<int32_t> cols;
  };
  // Truncated, the step is 3 / 5 = 0.6: 0, 0.6, 1.2, 1.8, 2.4. Rounded, it is (3 - 1) / (5 - 1) =
  // 0.5: 0, 0.5, 1, 1.5, 2, where halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2.
  const TCase cases[] = {{"truncated", true, {0, 0, 1, 1, 2}}, {"rounded", false, {0, 0, 1, 2, 2}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKBackBuffer dst;
    MakeUntouched(dst, 7, 5);
    TZTKStretchTransferParams params{{1, 0, 6, 5}, {0, 0, 7, 5}, {0, 0, 3, 3}, CopyLine4, c.truncate};
    ::Transfer(dst, src, params);
    EXPECT_EQ(SourceColumns(dst, 0, 0, 7), (std::vector<int32_t>{-1, c.cols[0], c.cols[1], c.cols[2], c.cols[3], c.cols[4], -1}));
    // Read in column 1, since column 0 lies left of the destination rectangle and stays untouched.
    EXPECT_EQ(SourceRows(dst, 1, 0, 5), c.cols);
  }
}

TEST_F(Transfer, OnePixelDestinationSamplesTheMiddle) {
  TZTKBitmap src;
  MakeTagged(src, 20, 20);
  // Both mappings must agree on the middle pixel. The rounded step divides by the destination
  // length less one, which is zero for a single pixel.
  for (bool truncate : {true, false}) {
    SCOPED_TRACE(truncate);
    TZTKBackBuffer dst;
    MakeUntouched(dst, 10, 10);
    // One pixel wide: column (3 + 10 - 1) div 2 = 6. One pixel high: row (4 + 11 - 1) div 2 = 7.
    TZTKStretchTransferParams wide{{2, 0, 3, 4}, {0, 0, 10, 10}, {3, 4, 10, 11}, CopyLine4, truncate};
    ::Transfer(dst, src, wide);
    EXPECT_EQ(At(dst, 2, 0) & 0xFFFF, 6u);
    TZTKStretchTransferParams high{{4, 9, 8, 10}, {0, 0, 10, 10}, {3, 4, 10, 11}, CopyLine4, truncate};
    ::Transfer(dst, src, high);
    EXPECT_EQ(SourceRows(dst, 5, 9, 10), (std::vector<int32_t>{7}));
  }
}

TEST_F(Transfer, OnePixelDifferenceStretches) {
  TZTKBitmap src;
  MakeTagged(src, 10, 10);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 11, 10);
  TZTKStretchTransferParams params{{0, 0, 11, 10}, {0, 0, 11, 10}, {0, 0, 10, 10}, CopyLine4};
  ::Transfer(dst, src, params);
  // Without a mapping given, the result is the truncated one: the step is 10 / 11, so column 1
  // falls on 0.91 and repeats source column 0, and column 10 falls on 9.09.
  EXPECT_EQ(SourceColumns(dst, 0, 0, 11), (std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Transfer, ClipOutsideTheDestinationOrTheRectangleDoesNothing) {
  TZTKBitmap src;
  MakeTagged(src, 10, 10);
  // In turn: beyond the 12 x 12 buffer, ending just before its first pixel, and inside the buffer
  // but clear of the destination rectangle.
  const TRect clips[] = {{20, 20, 30, 30}, {-10, -10, 0, 0}, {0, 0, 5, 5}};
  for (const TRect& clip : clips) {
    TZTKBackBuffer dst;
    MakeUntouched(dst, 12, 12);
    TZTKStretchTransferParams params{{6, 6, 12, 12}, clip, {0, 0, 5, 5}, CopyLine4};
    ::Transfer(dst, src, params);
    ExpectCopied(dst, {}, 0, 0);
  }
}

TEST_F(Transfer, EmptySourceDoesNothing) {
  TZTKBitmap src;
  TZTKBackBuffer dst;
  MakeUntouched(dst, 4, 4);
  TZTKStretchTransferParams params{{0, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 2, 2}, CopyLine4};
  ::Transfer(dst, src, params);
  ExpectCopied(dst, {}, 0, 0);
}

TEST_F(Transfer, PixelsOutsideTheSourceAreLeftAlone) {
  TZTKBitmap src;
  MakeTagged(src, 8, 8);
  // One to one: the source rectangle starts 3 pixels left of the source.
  TZTKBackBuffer same;
  MakeUntouched(same, 10, 10);
  TZTKStretchTransferParams params{{0, 0, 10, 10}, {0, 0, 10, 10}, {-3, 0, 7, 10}, CopyLine4};
  ::Transfer(same, src, params);
  // Columns 0 to 2 would come from source columns -3 to -1, and rows 8 and 9 from below the 8
  // pixel high source.
  EXPECT_EQ(params.DstClip, (TRect{3, 0, 10, 8}));
  ExpectCopied(same, {3, 0, 10, 8}, 3, 0);

  // Doubled: source columns -2 .. 9 onto 24 columns; only 0 .. 7 exist.
  TZTKBackBuffer doubled;
  MakeUntouched(doubled, 24, 4);
  TZTKStretchTransferParams stretch{{0, 0, 24, 4}, {0, 0, 24, 4}, {-2, 0, 10, 2}, CopyLine4};
  ::Transfer(doubled, src, stretch);
  std::vector<int32_t> expected(24, -1);
  // Column x samples -2 + x / 2: column 4 gives 0, column 19 gives 7.5 and so 7, while column 20
  // would need the missing column 8.
  for (int32_t x = 4; x < 20; ++x) {
    expected[std::size_t(x)] = x / 2 - 2;
  }
  expected[3] = 0;  // -0.5 truncates toward zero
  EXPECT_EQ(SourceColumns(doubled, 0, 0, 24), expected);
}

TEST_F(Transfer, IntoABitmapOneToOneAndScaled) {
  TZTKBitmap src;
  MakeTagged(src, 70, 70);
  TZTKBitmap dst;
  dst.SetSize(100, 100, TZTKColorFormat::RGBA8);
  // White has the same four bytes as Untouched, so unwritten pixels can be recognised in a bitmap
  // too.
  TZTKBitmapHelper(dst).Clear(TColorRGBA8{0xFF, 0xFF, 0xFF, 0xFF});

  TZTKStretchTransferParams copy{{60, 60, 130, 130}, {0, 0, 200, 200}, {0, 0, 70, 70}, CopyLine4};
  ::Transfer(dst, src, copy);
  EXPECT_EQ(copy.DstClip, (TRect{60, 60, 100, 100}));
  EXPECT_EQ(At(dst, 60, 60), Tag(0, 0));
  EXPECT_EQ(At(dst, 99, 70), Tag(39, 10));
  EXPECT_EQ(At(dst, 59, 60), Untouched);

  // Goes into the corner that the first copy, starting at (60, 60), left alone. The step is 70 /
  // 35 = 2, so pixel (34, 17) samples (68, 34).
  TZTKStretchTransferParams half{{0, 0, 35, 35}, {0, 0, 35, 35}, {0, 0, 70, 70}, CopyLine4};
  ::Transfer(dst, src, half);
  EXPECT_EQ(At(dst, 0, 0), Tag(0, 0));
  EXPECT_EQ(At(dst, 34, 17), Tag(68, 34));
  EXPECT_EQ(At(dst, 35, 0), Untouched);
}

TEST_F(Transfer, BlockTransferBetweenTwoBitmaps) {
  TZTKBitmap src;
  MakeTagged(src, 100, 100);
  TZTKBitmap dst;
  dst.SetSize(100, 100, TZTKColorFormat::RGBA8);
  BlockTransfer(dst, {50, 60, 80, 90}, src, 10, 5, CopyLine4);
  EXPECT_EQ(At(dst, 50, 60), Tag(10, 5));
  EXPECT_EQ(At(dst, 79, 89), Tag(39, 34));
  // Column 80 is the exclusive right edge. This bitmap was not filled, so an unwritten pixel reads
  // as 0.
  EXPECT_EQ(At(dst, 80, 89), 0u);
}

// Into a buffer the block is combined straight from the source tiles: across tile edges on
// both axes, and a slot that holds no tile combines as transparent black.
TEST_F(Transfer, BlockTransferIntoBufferAcrossTilesAndEmptySlots) {
  TZTKBitmap src;
  src.SetSize(230, 150, TZTKColorFormat::RGBA8);
  std::vector<uint32_t> left(std::size_t(128) * 150);
  for (int32_t y = 0; y < 150; ++y)
    for (int32_t x = 0; x < 128; ++x) left[std::size_t(y) * 128 + x] = Tag(x, y);
  TZTKBitmapHelper(src).WriteRect(0, 0, 128, 150, left.data());  // the slots right of x = 128 stay empty
  TZTKBackBuffer dst;
  MakeUntouched(dst, 200, 140);
  BlockTransfer(dst, {0, 0, 170, 120}, src, 30, 20, {5, 7}, CopyLine4);
  for (int32_t y = 0; y < dst.Height(); ++y)
    for (int32_t x = 0; x < dst.Width(); ++x) {
      // Destination (5, 7) takes source (30, 20). From x = 103 on, the source column is 128 or
      // more and lies in the empty slots.
      const int32_t sx = x - 5 + 30, sy = y - 7 + 20;
      const bool inside = x >= 5 && x < 175 && y >= 7 && y < 127;
      // The empty slots must overwrite Untouched with 0, so skipping them would fail here.
      ASSERT_EQ(At(dst, x, y), !inside ? Untouched : sx < 128 ? Tag(sx, sy) : 0u) << x << ", " << y;
    }
}

// The format's own Raw routine copies tile to tile; across tile edges on both sides, into
// an edge tile, and with every other pixel left as it was.
TEST_F(Transfer, RawBlockTransferCopiesAcrossTilesAndLeavesTheRest) {
  TZTKBitmap src;
  MakeTagged(src, 150, 140);
  TZTKBitmap dst;
  dst.SetSize(200, 170, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(dst).Clear(TColorRGBA8{255, 255, 255, 255});  // every pixel Untouched
  const TLineCombineEvent raw =
      LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Raw)];
  // Takes source columns 7 to 149 and rows 0 to 139, up to the last pixel of the 150 x 140 source.
  BlockTransfer(dst, {17, 23, 160, 163}, src, 7, 0, raw);
  for (int32_t y = 0; y < dst.Height(); ++y)
    for (int32_t x = 0; x < dst.Width(); ++x) {
      const bool inside = x >= 17 && x < 160 && y >= 23 && y < 163;
      ASSERT_EQ(At(dst, x, y), inside ? Tag(x - 10, y - 23) : Untouched) << x << ", " << y;
    }
}

TEST_F(Transfer, ReductionsSampleEveryTileCorrectly) {
  // The sampled pixels of a strong reduction are read in place from the tiles, those of a
  // mild one from a copied block; the edge tiles (44 wide, 8 high) are among them.
  TZTKBitmap src;
  MakeTagged(src, 300, 200);
  struct TCase {
    const char* name;
    int32_t width, height;
    double sx, sy;
  };
  // The steps 6, 5, 1.5 and 1.25 are exact in binary, so the plain products below give the
  // expected samples without rounding error.
  const TCase cases[] = {{"sixth by fifth", 50, 40, 6, 5}, {"two thirds", 200, 160, 1.5, 1.25}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKBackBuffer dst;
    MakeUntouched(dst, c.width, c.height);
    TZTKStretchTransferParams params{{0, 0, c.width, c.height}, {0, 0, c.width, c.height},
                                     {0, 0, 300, 200}, CopyLine4};
    ::Transfer(dst, src, params);
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < c.width; ++x) {
        ASSERT_EQ(At(dst, x, y), Tag(int32_t(x * c.sx), int32_t(y * c.sy))) << x << "," << y;
      }
    }
  }
}
