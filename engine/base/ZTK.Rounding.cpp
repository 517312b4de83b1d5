#include "engine/base/ZTK.Rounding.h"

#include "engine/base/ZTK.Types.h"

#include <cmath>
#include <limits>

namespace {

// `integral` holds a whole number, or NaN or an infinity.
template <class T>
T Saturate(double integral) {
  if (std::isnan(integral)) {
    return 0;
  }
  // Both ends are powers of two, so they are exact as doubles.
  constexpr double lo = double(std::numeric_limits<T>::min());
  if (integral >= -lo) {
    return std::numeric_limits<T>::max();
  }
  if (integral <= lo) {
    return std::numeric_limits<T>::min();
  }
  return static_cast<T>(integral);
}

}  // namespace

int32_t RoundToInt32(double value) { return Saturate<int32_t>(std::nearbyint(value)); }
int64_t RoundToInt64(double value) { return Saturate<int64_t>(std::nearbyint(value)); }
int32_t FloorToInt32(double value) { return Saturate<int32_t>(std::floor(value)); }
int32_t CeilToInt32(double value) { return Saturate<int32_t>(std::ceil(value)); }
int32_t TruncToInt32(double value) { return Saturate<int32_t>(std::trunc(value)); }

TRect RoundRect(const TFloatRect& rect) {
  return {RoundToInt32(rect.Left), RoundToInt32(rect.Top), RoundToInt32(rect.Right), RoundToInt32(rect.Bottom)};
}
