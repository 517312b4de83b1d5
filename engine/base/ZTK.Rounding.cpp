/*
 * Rounds as a double before Saturate narrows the result, so CeilToInt32(2.1) gives 3 and
 * CeilToInt32(1e10) gives 2147483647.
 */
#include "engine/base/ZTK.Rounding.h"

#include "engine/base/ZTK.Types.h"

int32_t CeilToInt32(double value) { return ZTKRounding::Saturate<int32_t>(std::ceil(value)); }
int32_t TruncToInt32(double value) { return ZTKRounding::Saturate<int32_t>(std::trunc(value)); }

TRect RoundRect(const TFloatRect& rect) {
  return {RoundToInt32(rect.Left), RoundToInt32(rect.Top), RoundToInt32(rect.Right), RoundToInt32(rect.Bottom)};
}
