#pragma once
// The program's conversions of floating-point values to integers. One rule for all of them:
// NaN gives 0, and a result beyond the target's range (infinities included) gives the end of
// the range it lies past. Converting such a value with a plain cast is undefined, and
// values read from files or typed in by users may be anything.

#include <cmath>
#include <cstdint>
#include <limits>

// Declared only, so that layers with geometry types of their own can round too.
struct TRect;
struct TFloatRect;

namespace ZTKRounding {

// `integral` holds a whole number, or NaN or an infinity.
template <class T>
T Saturate(double integral) {
  if (std::isnan(integral)) return 0;
  // Both ends are powers of two, so they are exact as doubles.
  constexpr double lo = double(std::numeric_limits<T>::min());
  if (integral >= -lo) return std::numeric_limits<T>::max();
  if (integral <= lo) return std::numeric_limits<T>::min();
  return static_cast<T>(integral);
}

// std::nearbyint without the library call, which the brush engine makes several times per
// dab: below 2^51 the sum with 1.5 x 2^52 has no fraction bits left, so the addition itself
// rounds (halves to even) and the subtraction is exact.
inline double Nearest(double value) {
  constexpr double shifter = 6755399441055744.0;
  if (std::fabs(value) < 2251799813685248.0) return (value + shifter) - shifter;
  return std::nearbyint(value);
}

}  // namespace ZTKRounding

// The nearest integer, halves to even.
inline int32_t RoundToInt32(double value) { return ZTKRounding::Saturate<int32_t>(ZTKRounding::Nearest(value)); }
inline int64_t RoundToInt64(double value) { return ZTKRounding::Saturate<int64_t>(ZTKRounding::Nearest(value)); }
// The largest integer not above value, and the smallest not below it.
inline int32_t FloorToInt32(double value) {
  // NaN fails the test; in the range the cast truncates exactly and can only overshoot by one.
  if (value >= -2147483648.0 && value < 2147483648.0) {
    const auto whole = static_cast<int32_t>(value);
    return double(whole) > value ? whole - 1 : whole;
  }
  return ZTKRounding::Saturate<int32_t>(std::floor(value));
}
int32_t CeilToInt32(double value);
// Toward zero.
int32_t TruncToInt32(double value);

// Each side rounded separately.
TRect RoundRect(const TFloatRect& rect);
