/*
 * Checks the conversions from double to 32 and 64 bit integers in two ways. Tables pin the edges
 * by hand: exact halves, NaN, infinities and values just past the integer range. A sweep then
 * compares many generated doubles with the standard library, whose results the test itself clamps
 * to the integer range. A last case rounds the four sides of a rectangle.
 */
#include "engine/base/ZTK.Rounding.h"

#include "engine/base/ZTK.Types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MinInt32 = std::numeric_limits<int32_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(ZTKRounding, EachConversionFollowsTheOneSaturationRule) {
  struct TCase {
    const char* name;
    double value;
    int32_t round, floor, ceil, trunc;
  };
  // -2.5 shows the four rules side by side: it lies between -3 and -2, so rounding picks the even
  // -2, ceil and trunc also give -2, and only floor gives -3. NaN has no nearest integer and is
  // expected as 0, not as either end of the range.
  const TCase cases[] = {
      {"half down to even", 2.5, 2, 2, 3, 2},
      {"half up to even", 3.5, 4, 3, 4, 3},
      {"negative half", -2.5, -2, -3, -2, -2},
      {"nearest", 7.4, 7, 7, 8, 7},
      {"negative fraction", -0.4, 0, -1, 0, 0},
      {"NaN", std::nan(""), 0, 0, 0, 0},
      {"plus infinity", Inf, MaxInt32, MaxInt32, MaxInt32, MaxInt32},
      {"minus infinity", -Inf, MinInt32, MinInt32, MinInt32, MinInt32},
      {"1e30", 1e30, MaxInt32, MaxInt32, MaxInt32, MaxInt32},
      {"-1e30", -1e30, MinInt32, MinInt32, MinInt32, MinInt32},
      {"largest int32", 2147483647.0, MaxInt32, MaxInt32, MaxInt32, MaxInt32},
      {"just past it", 2147483647.5, MaxInt32, MaxInt32, MaxInt32, MaxInt32},
      {"smallest int32", -2147483648.0, MinInt32, MinInt32, MinInt32, MinInt32},
      {"just below it", -2147483648.5, MinInt32, MinInt32, MinInt32, MinInt32},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToInt32(c.value), c.round);
    EXPECT_EQ(FloorToInt32(c.value), c.floor);
    EXPECT_EQ(CeilToInt32(c.value), c.ceil);
    EXPECT_EQ(TruncToInt32(c.value), c.trunc);
  }
}

TEST(ZTKRounding, SixtyFourBitsSaturateAtTheirOwnRange) {
  struct TCase {
    const char* name;
    double value;
    int64_t expected;
  };
  const TCase cases[] = {
      {"beyond 32 bits", 1e12, 1'000'000'000'000},
      {"half to even", -4.5, -4},
      {"NaN", std::nan(""), 0},
      {"1e30", 1e30, std::numeric_limits<int64_t>::max()},
      {"-1e30", -1e30, std::numeric_limits<int64_t>::min()},
      {"plus infinity", Inf, std::numeric_limits<int64_t>::max()},
      {"minus infinity", -Inf, std::numeric_limits<int64_t>::min()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToInt64(c.value), c.expected);
  }
}

// The rounding works without the library; it must agree with it on every double, above all on
// exact halves (where only halves-to-even decides) and around the powers of two where the
// shortcut hands over to the library.
TEST(ZTKRounding, RoundingAndFloorAgreeWithTheLibrary) {
  std::vector<double> values;
  // Halving an integer of this size is exact, so each odd n gives a true half and each even n a
  // whole number, from -35000 to 35000.
  for (int64_t n = -70000; n <= 70000; ++n) values.push_back(double(n) * 0.5);
  for (int exponent : {22, 30, 31, 32, 50, 51, 52, 53, 62, 63, 64}) {
    const double power = std::ldexp(1.0, exponent);
    for (double around : {power, -power})
      for (int steps = -4; steps <= 4; ++steps) {
        // Walks one representable double at a time, up to four to either side of the power. From
        // 2^52 on a double has no room for a fraction, so adding 0.5 there yields a whole number
        // again.
        double v = around;
        for (int i = 0; i < std::abs(steps); ++i) v = std::nextafter(v, steps < 0 ? -Inf : Inf);
        values.push_back(v);
        values.push_back(std::trunc(v) + 0.5);
        values.push_back(std::trunc(v) - 0.5);
      }
  }
  // The first value is the largest double below 0.5. Adding 0.5 to it gives exactly 1.0 in double
  // arithmetic, so a rounding built as floor(v + 0.5) would return 1 instead of 0.
  for (double v : {0.49999999999999994, -0.49999999999999994, 0.5000000000000001, -0.0, 2147483647.5,
                   -2147483648.5, -2147483648.0, 2147483648.0, -2147483649.0})
    values.push_back(v);
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> wide(-3e9, 3e9), narrow(-300.0, 300.0);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(wide(random));
    values.push_back(narrow(random));
  }
  // Casting a double outside the target range is undefined, so the clamp comes before the cast.
  // The bound is written as 2^63 because INT64_MAX has no exact double.
  const auto to64 = [](double whole) {
    return whole >= 0x1p63 ? INT64_MAX : whole <= -0x1p63 ? INT64_MIN : int64_t(whole);
  };
  const auto to32 = [](double whole) { return whole >= MaxInt32 ? MaxInt32 : whole <= MinInt32 ? MinInt32 : int32_t(whole); };
  for (double v : values) {
    SCOPED_TRACE(v);
    // nearbyint follows the current rounding mode, which by default takes halves to even. ASSERT
    // ends the test at the first mismatch, as one fault could otherwise repeat over thousands of
    // values.
    ASSERT_EQ(RoundToInt64(v), to64(std::nearbyint(v)));
    ASSERT_EQ(RoundToInt32(v), to32(std::nearbyint(v)));
    ASSERT_EQ(FloorToInt32(v), to32(std::floor(v)));
  }
}

TEST(ZTKRounding, RectanglesRoundEachSide) {
  // The sides are rounded independently: 0.5 goes down to 0 and 1.5 up to 2, both to the even
  // neighbour.
  EXPECT_EQ(RoundRect({0.5f, 1.5f, 10.4f, -3.6f}), (TRect{0, 2, 10, -4}));
}
