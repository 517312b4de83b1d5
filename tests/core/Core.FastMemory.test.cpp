/*
 * Checks the byte fill, the word fill and the overlapping move on whole buffers, so stray writes
 * outside the target show up too.
 */
#include "core/Core.FastMemory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

TEST(CoreFastMemory, FillCharWritesExactlyCountBytes) {
  for (int64_t count : {-1, 0, 1, 3, 7, 16, 31, 32, 33, 100, 250}) {
    SCOPED_TRACE(count);
    std::array<uint8_t, 260> buffer{};
    // Starting at offset 3 leaves untouched bytes on both sides even for 250, and a count of -1
    // must write nothing.
    FastFillChar(buffer.data() + 3, count, 0xAB);
    for (int64_t i = 0; i < static_cast<int64_t>(buffer.size()); ++i)
      ASSERT_EQ(buffer[static_cast<std::size_t>(i)], (i >= 3 && i < 3 + count) ? 0xAB : 0) << i;
  }
}

TEST(CoreFastMemory, FillWordAtAnOddAddress) {
  std::array<uint8_t, 12> buffer{};
  FastFillWord(buffer.data() + 1, 4, 0x8000);
  const std::array<uint8_t, 12> expected{0, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0, 0, 0};
  EXPECT_EQ(buffer, expected);
}

TEST(CoreFastMemory, MoveHandlesOverlap) {
  std::array<char, 8> buffer{'a', 'b', 'c', 'd', 'e', 'f', 0, 0};
  // The source comes first, unlike memmove. A plain forward copy would give "abababab".
  FastMove(buffer.data(), buffer.data() + 2, 6);
  EXPECT_EQ(std::memcmp(buffer.data(), "ababcdef", 8), 0);
}
