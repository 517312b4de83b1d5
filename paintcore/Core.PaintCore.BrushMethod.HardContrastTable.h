#pragma once
// Tables that reshape values 0..32768: the hard contrast curve of the grainy painting
// categories, and a table that rescales values by one divisor: entry i is i / divisor on the
// 0x8000 scale. Each operation that needs a division table owns its own, so strokes on
// different threads never rebuild a table another is reading.

#include <array>
#include <cstdint>

// 0 up to 4615, then a steep line (about 4.8725 per step) that reaches 32768 at 11341.
extern const std::array<uint16_t, 32769> HardContrastTable;

class TPaintCoreDivisionTable {
public:
  static constexpr uint16_t NoDivisor = 0xFFFF;

  // Rebuilds only for a new divisor; divisor 0 gives all zeros. Entries are clamped at 32768.
  void Build(uint16_t divisor);
  uint16_t Divisor() const { return FDivisor; }
  uint16_t operator[](int32_t index) const { return FTable[index]; }
  // value x table[x] >> 15, as the readers use it.
  uint32_t Scale(uint32_t value, int32_t index) const { return (value * FTable[index]) >> 15; }

private:
  std::array<uint16_t, 32769> FTable{};
  uint16_t FDivisor = NoDivisor;
};
