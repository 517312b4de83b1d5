#include "paintcore/Core.PaintCore.BandCrew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Passes one after the other on the same helpers, as a stroke's dabs come: every range of
// every pass runs once, and what a range wrote is seen by the caller when the pass returns.
TEST(PaintCoreBandCrewStress, EveryRangeOfEveryPassRunsOnce) {
  struct TCase {
    int64_t Count, Grain;
  };
  const TCase cases[] = {{1, 1}, {2, 1}, {7, 3}, {64, 8}, {100, 1}, {1000, 999}, {200000, 1}};
  TPaintCoreBandCrew crew;
  for (int round = 0; round < 3; ++round) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Count << " in ranges of " << c.Grain << ", round " << round);
      std::vector<int32_t> runs(std::size_t(c.Count), 0);
      std::atomic<int64_t> calls{0};
      crew.Run(c.Count, c.Grain, [&](int64_t begin, int64_t end) {
        ASSERT_LT(begin, end);
        for (int64_t i = begin; i < end; ++i) ++runs[std::size_t(i)];
        calls.fetch_add(1, std::memory_order_relaxed);
      });
      EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), c.Count);
      // Over the largest count the ranges are widened to fit the claim word.
      if (c.Count < 65535) {
        EXPECT_EQ(calls.load(), (c.Count + c.Grain - 1) / c.Grain);
      }
    }
    // A stroke's end sends the helpers away; the next pass calls them again.
    if (round == 1) crew.Disband();
  }
}

// A range that raises: the caller gets its error once the pass has ended, ranges that had
// not started do not run, and the next pass runs whole.
TEST(PaintCoreBandCrewStress, AnErrorEndsThePassAndTheNextPassRunsWhole) {
  TPaintCoreBandCrew crew;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::atomic<int32_t>> runs(64);
    EXPECT_THROW(crew.Run(64, 1,
                          [&](int64_t begin, int64_t) {
                            runs[std::size_t(begin)].fetch_add(1);
                            if (begin == round % 8) throw std::runtime_error("band");
                          }),
                 std::runtime_error);
    for (const std::atomic<int32_t>& r : runs) EXPECT_LE(r.load(), 1);
    std::vector<int32_t> whole(64, 0);
    crew.Run(64, 1, [&](int64_t begin, int64_t) { ++whole[std::size_t(begin)]; });
    EXPECT_EQ(whole, std::vector<int32_t>(64, 1));
  }
}

}  // namespace
