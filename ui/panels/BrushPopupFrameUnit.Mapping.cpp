/*
 * Fills a table with two straight slopes that meet at a middle value, then reads it in both
 * directions. CreateOneThird has to run before GetValue can return anything, since an empty table
 * has no valid position. GetIndex searches the same table from the value side, so both directions
 * share one set of rounded numbers.
 */
#include "ui/panels/BrushPopupFrameUnit.Mapping.h"

#include "core/Core.TypesRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest integer, halves to even (the default rounding mode).
int32_t RoundValue(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

} // namespace

void TMapping::CreateOneThird(float min, float max, float value) {
  const int32_t lo = RoundValue(min);
  const int32_t hi = RoundValue(max);
  const int32_t mid = RoundValue(value);
  // For 6 to 3200 with 100 in the middle, third is 6 + 3194 / 3 = 1070: position 535 gives 50,
  // 1070 gives 100 and 1071 gives 101.
  const int32_t third = lo + (hi - lo) / 3;
  // Both factors divide by a part's length; an empty part would make them infinite.
  if (lo < 0 || third <= 0 || hi <= third) {
    throw EArgumentOutOfRange(QStringLiteral("Mapping range %1 to %2 too small").arg(lo).arg(hi));
  }
  FValues.assign(static_cast<size_t>(hi) + 1, 0);
  const float lower = static_cast<float>(mid) / static_cast<float>(third);
  for (int32_t p = 0; p <= third; ++p) {
    // The slope starts at position 0, not at lo, so the lowest positions would fall below the
    // range without the max.
    FValues[static_cast<size_t>(p)] = std::max(lo, RoundValue(static_cast<double>(p) * lower));
  }
  const float upper = static_cast<float>(hi - mid) / static_cast<float>(hi - third);
  for (int32_t p = third + 1; p <= hi; ++p) {
    FValues[static_cast<size_t>(p)] = std::min(hi, mid + RoundValue(static_cast<double>(p - third) * upper));
  }
  FValues[static_cast<size_t>(lo)] = lo;
  FValues[static_cast<size_t>(hi)] = hi;
}

int32_t TMapping::GetValue(float index) const {
  const double position = std::nearbyint(static_cast<double>(index));
  // Written as a negated test so that NaN, which fails every comparison, also ends in the
  // exception.
  if (!(position >= 0 && position < static_cast<double>(FValues.size()))) {
    const long long shown = std::isfinite(position) ? static_cast<long long>(std::clamp(position, -2e18, 2e18)) : -1;
    throw EArgumentOutOfRange(QStringLiteral("Mapping index %1 out of range").arg(shown));
  }
  return FValues[static_cast<size_t>(position)];
}

int32_t TMapping::GetIndex(float value) const {
  if (FValues.empty()) {
    return 0;
  }
  const auto last = static_cast<int32_t>(FValues.size()) - 1;
  // Above the largest value the scans below would both miss and land in the middle of the bar.
  const double rounded = std::nearbyint(static_cast<double>(value));
  const int32_t v = std::isnan(rounded)
                        ? FValues.front()
                        : static_cast<int32_t>(std::clamp<double>(rounded, FValues.front(), FValues.back()));
  // Several positions can share a value: 100 fills 1065 to 1070, which gives 1067. On the steep
  // part values are skipped: 102 lies between 1071 (101) and 1072 (103), so the scans stop at
  // those two and the result is 1071.
  int32_t lower = 0;
  for (int32_t p = 0; p <= last; ++p) {
    const int32_t entry = FValues[static_cast<size_t>(p)];
    if (entry == v) {
      lower = p;
      break;
    }
    if (entry > v) {
      lower = std::max(p - 1, 0);
      break;
    }
  }
  int32_t upper = 0;
  for (int32_t p = last; p >= 0; --p) {
    const int32_t entry = FValues[static_cast<size_t>(p)];
    if (entry == v) {
      upper = p;
      break;
    }
    if (entry < v) {
      upper = std::min(p + 1, last);
      break;
    }
  }
  return lower + (upper - lower) / 2;
}
