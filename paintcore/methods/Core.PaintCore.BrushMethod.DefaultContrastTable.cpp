#include "paintcore/methods/Core.PaintCore.BrushMethod.DefaultContrastTable.h"

#include <algorithm>

namespace {

// The curve is known by its samples (4616 -> 1, 6577 -> 2731, 8192 -> 4980, 16384 -> 16384,
// 24576 -> 27788, 28153 -> 32768); Round((i - 4615) x 32768 / 23538) passes through every one
// of them exactly. The quotient never lies halfway (23538 / 2 is odd), so rounding up at .5
// is the same as rounding halves to even.
constexpr std::array<uint16_t, 32769> BuildDefaultContrastTable() {
  std::array<uint16_t, 32769> table{};
  for (int64_t i = 4616; i <= 32768; ++i)
    table[i] = static_cast<uint16_t>(std::min<int64_t>(32768, ((i - 4615) * 65536 + 23538) / 47076));
  return table;
}

}  // namespace

constinit const std::array<uint16_t, 32769> DefaultContrastTable = BuildDefaultContrastTable();
