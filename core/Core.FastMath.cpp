/*
 * Thin single-precision wrappers over the C++ maths library and the ZTK rounding functions,
 * without state or checks on their arguments; FastHypot alone orders its steps to avoid overflow.
 */
#include "core/Core.FastMath.h"

#include "engine/base/ZTK.Rounding.h"

#include <cmath>

int32_t FastMax(int32_t a, int32_t b) { return a > b ? a : b; }
// With a NaN on either side the comparison is false and b is returned.
float FastMaxF(float a, float b) { return a > b ? a : b; }
int32_t FastMin(int32_t a, int32_t b) { return a < b ? a : b; }
float FastMinF(float a, float b) { return a < b ? a : b; }
int32_t FastFloor(float value) { return FloorToInt32(value); }
// The truncated value plus 1 for a positive fraction is the ceiling.
int32_t FastCeil(float value) { return CeilToInt32(value); }
float FastSqrt(float value) { return std::sqrt(value); }
// For -7 and 3 the quotient -2.33 is truncated to -2, so the result is -7 + 6 = -1.
float FastFMod(float a, float b) { return a - std::trunc(a / b) * b; }
float FastDegToRad(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }
float FastRadToDeg(float radians) { return static_cast<float>(radians * 57.29577951308232); }
float FastPower(float base, float exponent) { return std::pow(base, exponent); }
float FastArcCos(float value) { return std::acos(value); }
float FastArcTan2(float y, float x) { return std::atan2(y, x); }

// b * sqrt(1 + (a / b)^2) with a <= b keeps the square below overflow.
float FastHypot(float x, float y) {
  float a = std::fabs(x);
  float b = std::fabs(y);
  if (a > b) {
    const float larger = a;
    a = b;
    b = larger;
  }
  // When the smaller is zero the larger is the answer; this also keeps 0 / 0 out of the ratio.
  if (a == 0.0f)
    return b;
  const float ratio = a / b;
  return b * std::sqrt(1.0f + ratio * ratio);
}
