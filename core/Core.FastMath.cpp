#include "core/Core.FastMath.h"

#include <cmath>

namespace {

int32_t MaxInt(int32_t a, int32_t b) { return a > b ? a : b; }
float MaxSingle(float a, float b) { return a > b ? a : b; }
int32_t MinInt(int32_t a, int32_t b) { return a < b ? a : b; }
float MinSingle(float a, float b) { return a < b ? a : b; }
int32_t FloorSingle(float value) { return static_cast<int32_t>(std::floor(value)); }

int32_t CeilSingle(float value) {
  const float truncated = std::trunc(value);
  return static_cast<int32_t>(truncated) + (value - truncated > 0.0f ? 1 : 0);
}

float SqrtSingle(float value) { return std::sqrt(value); }
float FModSingle(float a, float b) { return a - std::trunc(a / b) * b; }
float DegToRad(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }
float RadToDeg(float radians) { return static_cast<float>(radians * 57.29577951308232); }
float PowerSingle(float base, float exponent) { return std::pow(base, exponent); }
float ArcCosSingle(float value) { return std::acos(value); }
float ArcTan2Single(float y, float x) { return std::atan2(y, x); }

// b * sqrt(1 + (a / b)^2) with a <= b keeps the square below overflow.
float HypotSingle(float x, float y) {
  float a = std::fabs(x);
  float b = std::fabs(y);
  if (a > b) {
    const float larger = a;
    a = b;
    b = larger;
  }
  if (a == 0.0f)
    return b;
  const float ratio = a / b;
  return b * std::sqrt(1.0f + ratio * ratio);
}

} // namespace

int32_t (*FastMax)(int32_t, int32_t) = &MaxInt;
float (*FastMaxF)(float, float) = &MaxSingle;
int32_t (*FastMin)(int32_t, int32_t) = &MinInt;
float (*FastMinF)(float, float) = &MinSingle;
int32_t (*FastFloor)(float) = &FloorSingle;
int32_t (*FastCeil)(float) = &CeilSingle;
float (*FastSqrt)(float) = &SqrtSingle;
float (*FastFMod)(float, float) = &FModSingle;
float (*FastDegToRad)(float) = &DegToRad;
float (*FastRadToDeg)(float) = &RadToDeg;
float (*FastPower)(float, float) = &PowerSingle;
float (*FastArcCos)(float) = &ArcCosSingle;
float (*FastArcTan2)(float, float) = &ArcTan2Single;
float (*FastHypot)(float, float) = &HypotSingle;
