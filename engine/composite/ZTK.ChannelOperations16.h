#pragma once
// 16-bit channel arithmetic (full scale 32768): the traits with which the separable blend modes
// run on 16-bit channels. Shifts by 14 and 15 are exact divisions since 32768 is a power of two.

#include "engine/composite/ZTK.ChannelOperations.h"

#include <cmath>
#include <cstdint>

// Arithmetic is 64-bit: quotient sums reach 2^31, and damaged pixels may hold up to 65535.
struct TChannel16 {
  using Channel = uint16_t;
  using Wide = int64_t;
  static constexpr Wide Full = 32768, One = 32768, Half = 16384, HalfShift = 14, Shift = 15;
  static Wide MulDivFull(Wide a, Wide b) { return (a * b) >> 15; }
  static Wide Sqrt(Wide product) { return static_cast<Wide>(std::nearbyint(std::sqrt(static_cast<double>(product)))); }
};

template <TZTKBlendMode Mode>
inline uint16_t ChannelOperation16(uint16_t d, uint16_t s, uint16_t w, uint16_t da) {
  return ChannelOperation<TChannel16, Mode>(d, s, w, da);
}
