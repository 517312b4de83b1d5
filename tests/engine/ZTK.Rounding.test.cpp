#include "engine/ZTK.Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ZTKRounding, RoundsHalvesToEvenAndLimitsOddValues) {
  struct TCase { const char* name; double value; int32_t expected; };
  const double inf = std::numeric_limits<double>::infinity();
  const TCase cases[] = {
      {"half down to even", 2.5, 2},           {"half up to even", 3.5, 4},
      {"negative half", -2.5, -2},             {"nearest", 7.4, 7},
      {"NaN", std::nan(""), 0},                {"above the range", 1e12, std::numeric_limits<int32_t>::max()},
      {"minus infinity", -inf, std::numeric_limits<int32_t>::min()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundCoordinate(c.value), c.expected);
  }
  EXPECT_EQ(RoundRect({0.5f, 1.5f, 10.4f, -3.6f}), (TRect{0, 2, 10, -4}));
}
