#pragma once
// A gamma curve on the 0..32768 scale, indexed directly by a 16-bit weight.

#include <array>
#include <cstdint>

struct TPaintCoreGammaTable {
  std::array<uint16_t, 32769> Values{};

  // Entry i is floor(single(exp(gamma ln(i / 32768)) x 32768 + 0.5)); 0 and 32768 map to
  // themselves.
  static TPaintCoreGammaTable Create(float gamma);
  uint16_t operator[](int32_t index) const { return Values[std::size_t(index)]; }
};
