#pragma once
// A table that rescales values 0..32768 by one divisor: entry i is i / divisor on the 0x8000
// scale. Each operation that needs one owns its table, so strokes on different threads never
// rebuild a table another is reading.

#include <array>
#include <cstdint>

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
