#include "paintcore/Core.PaintCore.OpacityAmounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Every count up to three groups of 32 and a few beyond, so that short runs, whole groups of
// eight and of 32 and a last group overlapping the one before all occur; values over the whole
// 16-bit range, zeros among them and in runs at either end; with and without hardening. The
// covered stretch answered is the one a scan of the amounts finds.
TEST(PaintCoreOpacityAmounts, EveryCountMatchesTheValueTimesTheOpacity) {
  const uint16_t opacities[] = {0, 1, 12345, 16384, 32767, 32768, 40000, 65535};
  uint32_t seed = 2024;
  for (const uint16_t opacity : opacities)
    for (const bool harden : {false, true})
      for (int32_t count = 0; count <= 100; ++count) {
        SCOPED_TRACE(testing::Message() << "opacity " << opacity << ", harden " << harden << ", count " << count);
        std::vector<uint16_t> values(std::size_t(count) + 3);
        for (uint16_t& v : values) {
          seed = seed * 1664525u + 1013904223u;
          const uint32_t pick = seed >> 28;
          v = pick < 3 ? 0 : pick < 5 ? 0x8000 : pick == 5 ? 0xFFFF : uint16_t(seed >> 8);
        }
        // The edges of a round dab's mask are 0.
        std::fill_n(values.begin(), std::min(count, count % 11), uint16_t(0));
        std::fill_n(values.begin() + count - std::min(count, count % 13), std::min(count, count % 13), uint16_t(0));
        std::vector<uint16_t> expectedValues = values, expected(values.size(), 0xABCD);
        for (int32_t i = 0; i < count; ++i) {
          if (harden) expectedValues[std::size_t(i)] = expectedValues[std::size_t(i)] > 0 ? 0x8000 : 0;
          expected[std::size_t(i)] = uint16_t((uint32_t(expectedValues[std::size_t(i)]) * opacity) >> 15);
        }
        std::vector<uint16_t> amounts(values.size(), 0xABCD);
        const PaintCoreOpacityAmounts::TCovered covered =
            PaintCoreOpacityAmounts::Fill(values.data(), amounts.data(), count, opacity, harden);
        // Nothing past count is read into an amount or written.
        EXPECT_EQ(amounts, expected);
        EXPECT_EQ(values, expectedValues);
        int32_t from = 0, to = count;
        while (from < count && expected[std::size_t(from)] == 0) ++from;
        while (to > from && expected[std::size_t(to - 1)] == 0) --to;
        if (from == to) from = to = 0;
        EXPECT_EQ(covered.From, from);
        EXPECT_EQ(covered.To, to);
      }
}

}  // namespace
