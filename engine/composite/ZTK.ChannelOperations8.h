#pragma once
// 8-bit channel arithmetic: the division and square-root tables and the traits with which the
// separable blend modes run on 8-bit channels (full scale 255).

#include "engine/composite/ZTK.ChannelOperations.h"

#include <array>
#include <cstdint>

// floor(i / 255), looked up with the product of two 8-bit values (i <= 65025).
extern const std::array<uint8_t, 65026> MulDiv255Table;
// The nearest integer to sqrt(i), limited to 255.
extern const std::array<uint8_t, 65537> SqrtTable;

// The 8-bit forms avoid dividing by 255: they multiply by 256 and halve at 128 (>> 7).
struct TChannel8 {
  using Channel = uint8_t;
  using Wide = int32_t;
  static constexpr Wide Full = 255, One = 256, Half = 128, HalfShift = 7, Shift = 8;
  static Wide MulDivFull(Wide a, Wide b) { return MulDiv255Table[a * b]; }
  static Wide Sqrt(Wide product) { return SqrtTable[product]; }
};

template <TZTKBlendMode Mode>
inline uint8_t ChannelOperation8(uint8_t d, uint8_t s, uint8_t w, uint8_t da) {
  return ChannelOperation<TChannel8, Mode>(d, s, w, da);
}
