#include "paintcore/Core.PaintCore.RowBands.h"

#include <gtest/gtest.h>

namespace {

// A dab's pass is cut into bands of half a tile's height, which the crew cuts where the
// layer's half tile rows are; below the size from which bands pay on that many threads, it
// stays one band.
TEST(PaintCoreRowBands, PassBandsPerThreadAndSize) {
  struct TCase {
    int32_t Width, Height, Threads, Rows;
  };
  const TCase cases[] = {
      {100, 100, 8, 100}, {127, 128, 8, 128}, {128, 128, 8, 32}, {128, 128, 5, 128}, {160, 160, 5, 32},
      {160, 160, 2, 160}, {192, 192, 2, 32},  {400, 400, 1, 32},  {400, 400, 8, 32}, {20, 2000, 4, 32},
      {149, 150, 1, 150}, {150, 150, 1, 32},
  };
  ASSERT_EQ(PaintCoreDabWalk::PassBandPixels.load(), 0);
  for (const TCase& c : cases)
    EXPECT_EQ(PaintCoreDabWalk::PassBandRows(c.Width, c.Height, c.Threads), c.Rows)
        << c.Width << " x " << c.Height << " on " << c.Threads;
  // Where every dab large enough for the pool is cut.
  PaintCoreDabWalk::PassBandPixels = PaintCoreDabWalk::ParallelPixels;
  EXPECT_EQ(PaintCoreDabWalk::PassBandRows(100, 100, 2), 32);
  EXPECT_EQ(PaintCoreDabWalk::PassBandRows(100, 100, 1), 32);
  PaintCoreDabWalk::PassBandPixels = 0;
}

}  // namespace
