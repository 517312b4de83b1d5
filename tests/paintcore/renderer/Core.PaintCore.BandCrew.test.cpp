#include "paintcore/renderer/Core.PaintCore.BandCrew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

int64_t FloorOf(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

// Passes one after the other on the same helpers, as a stroke's dabs come: every range of
// every pass runs once, cut where origin + i is a multiple of the grain (twice the grain and
// so on past the most ranges), what a range wrote is seen by the caller when the pass
// returns, and no member runs two ranges at once, so that a member may keep scratch memory.
TEST(PaintCoreBandCrewStress, EveryRangeOfEveryPassRunsOnce) {
  struct TCase {
    int64_t Count, Grain, Origin;
    int32_t Members;
    int64_t Cut;
  };
  const TCase cases[] = {{1, 1, 0, 4, 1},    {2, 1, 0, 4, 1},       {7, 3, 0, 4, 3},     {7, 3, 2, 4, 3},
                         {64, 8, -5, 4, 8},   {100, 1, 0, 8, 2},     {100, 16, -40, 8, 16}, {1000, 999, 0, 3, 999},
                         {200000, 1, 3, 4, 4096}, {400, 64, 37, 1, 64}, {400, 16, 1000, 64, 16}};
  TPaintCoreBandCrew crew;
  for (int round = 0; round < 3; ++round) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Count << " in ranges of " << c.Grain << " from " << c.Origin << " on "
                                      << c.Members << ", round " << round);
      std::vector<int32_t> runs(std::size_t(c.Count), 0);
      std::vector<int32_t> cutAt(std::size_t(c.Count), 0);
      const auto busy = std::make_unique<std::atomic<int32_t>[]>(std::size_t(c.Members));
      std::atomic<int64_t> calls{0};
      std::atomic<bool> overlapped{false}, outside{false};
      crew.Run(c.Count, c.Grain, c.Origin, c.Members, [&](int32_t member, int64_t begin, int64_t end) {
        ASSERT_LT(begin, end);
        if (member < 0 || member >= c.Members) {
          outside = true;
          return;
        }
        if (busy[std::size_t(member)].fetch_add(1) != 0) overlapped = true;
        cutAt[std::size_t(begin)] = 1;
        for (int64_t i = begin; i < end; ++i) ++runs[std::size_t(i)];
        calls.fetch_add(1, std::memory_order_relaxed);
        busy[std::size_t(member)].fetch_sub(1);
      });
      EXPECT_FALSE(outside);
      EXPECT_FALSE(overlapped);
      EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), c.Count);
      const int64_t ranges = FloorOf(c.Origin + c.Count - 1, c.Cut) - FloorOf(c.Origin, c.Cut) + 1;
      EXPECT_EQ(calls.load(), ranges);
      for (int64_t i = 1; i < c.Count; ++i)
        EXPECT_EQ(cutAt[std::size_t(i)], (c.Origin + i) % c.Cut == 0 ? 1 : 0) << i;
    }
    // A stroke's end sends the helpers away; the next pass calls them again.
    if (round == 1) crew.Disband();
  }
}

// A range that raises: the caller gets its error once the pass has ended, ranges that had
// not started do not run, and the next pass runs whole.
TEST(PaintCoreBandCrewStress, AnErrorEndsThePassAndTheNextPassRunsWhole) {
  TPaintCoreBandCrew crew;
  const int32_t members = std::max(TPaintCoreBandCrew::Threads(), 2);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::atomic<int32_t>> runs(64);
    EXPECT_THROW(crew.Run(64, 1, 0, members,
                          [&](int32_t, int64_t begin, int64_t) {
                            runs[std::size_t(begin)].fetch_add(1);
                            if (begin == round % 8) throw std::runtime_error("band");
                          }),
                 std::runtime_error);
    for (const std::atomic<int32_t>& r : runs) EXPECT_LE(r.load(), 1);
    std::vector<int32_t> whole(64, 0);
    crew.Run(64, 1, 0, members, [&](int32_t, int64_t begin, int64_t) { ++whole[std::size_t(begin)]; });
    EXPECT_EQ(whole, std::vector<int32_t>(64, 1));
  }
}

}  // namespace
