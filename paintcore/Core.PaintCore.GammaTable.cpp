/*
 * Fills a power curve entry by entry; the loop leaves out 0, whose logarithm is not finite, and
 * 32768, which is set exactly.
 */
#include "paintcore/Core.PaintCore.GammaTable.h"

#include <cmath>

TPaintCoreGammaTable TPaintCoreGammaTable::Create(float gamma) {
  TPaintCoreGammaTable table;
  table.Values[0] = 0;
  table.Values[32768] = 32768;
  for (int32_t i = 1; i < 32768; ++i) {
    const auto value = static_cast<float>(std::exp(double(gamma) * std::log(i / 32768.0)) * 32768 + 0.5);
    table.Values[std::size_t(i)] = static_cast<uint16_t>(std::floor(value));
  }
  return table;
}
