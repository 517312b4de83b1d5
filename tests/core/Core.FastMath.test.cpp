/*
 * Compares the integer helpers exactly and the float helpers within the few units in the last
 * place that EXPECT_FLOAT_EQ allows, then tries FastHypot near the top of the float range.
 */
#include "core/Core.FastMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(CoreFastMath, IntegerResults) {
  struct TCase {
    const char* name;
    int32_t actual, expected;
  };
  // Values outside the int32_t range saturate and NaN gives 0; a plain cast of these would be
  // undefined behaviour. A cast would also turn -1.5 into -1, where the floor is -2.
  const TCase cases[] = {
      {"max", FastMax(-3, 2), 2},
      {"min", FastMin(-3, 2), -3},
      {"floor positive", FastFloor(1.5f), 1},
      {"floor negative", FastFloor(-1.5f), -2},
      {"floor whole", FastFloor(-2.0f), -2},
      {"ceil positive fraction", FastCeil(1.2f), 2},
      {"ceil whole", FastCeil(2.0f), 2},
      {"ceil negative fraction", FastCeil(-1.5f), -1},
      {"ceil zero", FastCeil(0.0f), 0},
      {"floor of 1e30 saturates", FastFloor(1e30f), INT32_MAX},
      {"ceil of -1e30 saturates", FastCeil(-1e30f), INT32_MIN},
      {"floor of infinity", FastFloor(INFINITY), INT32_MAX},
      {"ceil of minus infinity", FastCeil(-INFINITY), INT32_MIN},
      {"floor of NaN", FastFloor(NAN), 0},
      {"ceil of NaN", FastCeil(NAN), 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(CoreFastMath, SingleResults) {
  struct TCase {
    const char* name;
    float actual, expected;
  };
  // The remainder takes the sign of the dividend: -7 = -2 * 3 - 1. FastArcTan2 takes y first, so
  // (1, -1) is the point x = -1, y = 1 at 135 degrees.
  const TCase cases[] = {
      {"max", FastMaxF(1.5f, -2.0f), 1.5f},
      {"min", FastMinF(1.5f, -2.0f), -2.0f},
      {"sqrt", FastSqrt(16.0f), 4.0f},
      {"fmod keeps the sign of a", FastFMod(-7.0f, 3.0f), -1.0f},
      {"fmod positive", FastFMod(7.5f, 2.0f), 1.5f},
      {"deg to rad", FastDegToRad(180.0f), static_cast<float>(M_PI)},
      {"rad to deg", FastRadToDeg(static_cast<float>(M_PI)), 180.0f},
      {"power", FastPower(2.0f, 10.0f), 1024.0f},
      {"arccos", FastArcCos(1.0f), 0.0f},
      {"arctan2 quadrant", FastArcTan2(1.0f, -1.0f), static_cast<float>(3 * M_PI / 4)},
      {"hypot", FastHypot(3.0f, -4.0f), 5.0f},
      {"hypot with a zero", FastHypot(0.0f, -2.5f), 2.5f},
      {"hypot of zero", FastHypot(0.0f, 0.0f), 0.0f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.actual, c.expected);
  }
}

TEST(CoreFastMath, HypotDoesNotOverflowNearTheSingleRange) {
  // Squaring this value overflows a float, yet the true result, about 0.71 * FLT_MAX, still fits.
  const float big = FLT_MAX / 2;
  EXPECT_TRUE(std::isfinite(FastHypot(big, big)));
  EXPECT_FLOAT_EQ(FastHypot(big, big), big * std::sqrt(2.0f));
}
