/*
 * Clamps before rounding so that the cast to int32_t stays defined; NaN is caught first, because
 * std::clamp would pass it through.
 */
#include "engine/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t RoundCoordinate(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, lo, hi)));
}

TRect RoundRect(const TFloatRect& rect) {
  return {RoundCoordinate(rect.Left), RoundCoordinate(rect.Top), RoundCoordinate(rect.Right),
          RoundCoordinate(rect.Bottom)};
}
