#include "engine/view/ZTK.MarchingAnts.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// The dashes as a table: row r of phase p is $F0 rotated left by (p + r) mod 8, and a set
// column bit ($80 shr column) is white.
uint32_t TableColor(int32_t column, int32_t row, int32_t phase) {
  const uint8_t mask = std::rotl(uint8_t(0xF0), (phase + row) % 8);
  return (mask & (0x80 >> column)) != 0 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack;
}

}  // namespace

TEST(ZTKMarchingAnts, PhaseZeroAndOneAtTheOrigin) {
  for (int32_t x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(MarchingAntsColor(x, 0, 0, 0, 0), x < 4 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack);
  }
  EXPECT_EQ(MarchingAntsColor(2, 0, 0, 0, 1), ZTKMarchingAntsWhite);
  EXPECT_EQ(MarchingAntsColor(3, 0, 0, 0, 1), ZTKMarchingAntsBlack);
  EXPECT_EQ(MarchingAntsColor(7, 0, 0, 0, 1), ZTKMarchingAntsWhite);
}

TEST(ZTKMarchingAnts, DashesMatchTheRotatedStripeTable) {
  for (int32_t phase = 0; phase < ZTKMarchingAntsPhases; ++phase) {
    for (int32_t y = -9; y < 9; ++y) {
      for (int32_t x = -9; x < 9; ++x) {
        SCOPED_TRACE(testing::Message() << "phase " << phase << " at " << x << ", " << y);
        // The origin (5, -3) shifts the pattern; the table sees the non-negative offsets.
        EXPECT_EQ(MarchingAntsColor(x, y, 5, -3, phase), TableColor((x - 5 + 16) % 8, (y + 3 + 16) % 8, phase));
      }
    }
  }
}

TEST(ZTKMarchingAnts, DashesWorkAtTheEndsOfTheRange) {
  // Offsets -(2^32 - 1) and 2^32 - 1 leave the remainders 1 and 7.
  EXPECT_EQ(MarchingAntsColor(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0), ZTKMarchingAntsWhite);
  EXPECT_EQ(MarchingAntsColor(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 4), ZTKMarchingAntsBlack);
}

TEST(ZTKMarchingAnts, OutlineScalesByFlooring) {
  const TBoundSegs segments = {{5, 7, 6, 7, true, true}, {-3, 0, -3, 1, false, true}};
  EXPECT_EQ(ScaleOutline(segments, 1.0f), (TZTKMarchingAntsPoints{{5, 7, 6, 7}, {-3, 0, -3, 1}}));
  EXPECT_EQ(ScaleOutline(segments, 0.5f), (TZTKMarchingAntsPoints{{2, 3, 3, 3}, {-2, 0, -2, 0}}));
  EXPECT_EQ(ScaleOutline(segments, 2.5f), (TZTKMarchingAntsPoints{{12, 17, 15, 17}, {-8, 0, -8, 2}}));
}
