#pragma once
// The fixed table of small values that varies the bristles of generated captured brushes: 256
// rows of 256 two-byte cells whose second byte holds 0 .. 3. It is part of the program's data:
// the same brush settings give the same brush on every machine and in every run.

#include <array>
#include <cstdint>

inline constexpr int32_t BristleRandomTableSide = 256;

// Row-major, two bytes a cell; only the second byte of a cell is read.
extern const std::array<uint8_t, BristleRandomTableSide * BristleRandomTableSide * 2> BristleRandomTable;

// The second byte of the cell in row and column, both taken modulo the table's side.
inline uint8_t BristleRandomValue(int32_t row, int32_t column) {
  const auto index = size_t(uint32_t(row) & 0xFF) * BristleRandomTableSide + size_t(uint32_t(column) & 0xFF);
  return BristleRandomTable[index * 2 + 1];
}
