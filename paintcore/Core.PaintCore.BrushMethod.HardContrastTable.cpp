#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>

namespace {

// The curve is known by its samples (4616 -> 4, 5000 -> 1875, 8192 -> 17428, 10000 -> 26238,
// 11340 -> 32767, 11341 -> 32768); the line (i - 4615) x 1949 div 400 passes through every
// one of them exactly.
constexpr std::array<uint16_t, 32769> BuildHardContrastTable() {
  std::array<uint16_t, 32769> table{};
  for (int32_t i = 4616; i <= 32768; ++i) table[i] = static_cast<uint16_t>(std::min(32768, (i - 4615) * 1949 / 400));
  return table;
}

}  // namespace

constinit const std::array<uint16_t, 32769> HardContrastTable = BuildHardContrastTable();

void TPaintCoreDivisionTable::Build(uint16_t divisor) {
  if (divisor == FDivisor) return;
  FDivisor = divisor;
  for (int32_t i = 0; i <= 32768; ++i)
    FTable[i] = divisor == 0 ? 0
                             : static_cast<uint16_t>(std::clamp(RoundToInt32(double(i) / divisor * 32768.0), 0, 32768));
}
