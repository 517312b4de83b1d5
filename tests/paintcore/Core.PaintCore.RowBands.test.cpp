#include "paintcore/Core.PaintCore.RowBands.h"

#include <gtest/gtest.h>

namespace {

// A dab's pass is cut into one or two bands per thread of at least 1024 pixels each; on one
// thread, and below the size from which bands pay, it stays one band.
TEST(PaintCoreRowBands, PassBandsPerThreadAndSize) {
  struct TCase {
    int32_t Width, Height, Threads, Rows;
  };
  const TCase cases[] = {
      {100, 100, 8, 100}, {223, 224, 8, 224}, {224, 224, 8, 14},  {400, 400, 1, 400},
      {400, 400, 8, 25},  {400, 400, 2, 100}, {30, 2000, 4, 250}, {4000, 13, 8, 1},
  };
  ASSERT_EQ(PaintCoreDabWalk::PassBandPixels.load(), PaintCoreDabWalk::DefaultPassBandPixels);
  for (const TCase& c : cases)
    EXPECT_EQ(PaintCoreDabWalk::PassBandRows(c.Width, c.Height, c.Threads), c.Rows)
        << c.Width << " x " << c.Height << " on " << c.Threads;
  // Where every dab large enough for the pool is cut: one band per thread where two would
  // hold too few pixels.
  PaintCoreDabWalk::PassBandPixels = PaintCoreDabWalk::ParallelPixels;
  EXPECT_EQ(PaintCoreDabWalk::PassBandRows(100, 100, 8), 13);
  PaintCoreDabWalk::PassBandPixels = PaintCoreDabWalk::DefaultPassBandPixels;
}

}  // namespace
