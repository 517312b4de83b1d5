#include "engine/view/ZTK.ViewRounding.h"

#include <cmath>
#include <limits>

int32_t RoundHalfEven(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  // The default floating-point environment rounds halves to even.
  const double rounded = std::nearbyint(value);
  if (rounded <= double(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  if (rounded >= double(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  return int32_t(rounded);
}
