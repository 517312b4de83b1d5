#include "ui/presetmanager/models/GenerateCapturedFormUnit.RandomTable.h"

namespace {

// Made once by the compiler: each quarter of the cells holds one of the four values, in an
// order shuffled by a fixed-seed generator, so the values are exactly evenly spread and show no
// pattern. The first byte of each cell stays 0.
constexpr std::array<uint8_t, BristleRandomTableSide * BristleRandomTableSide * 2> MakeBristleRandomTable() {
  constexpr size_t cells = size_t(BristleRandomTableSide) * BristleRandomTableSide;
  std::array<uint8_t, cells * 2> table{};
  for (size_t i = 0; i < cells; ++i)
    table[i * 2 + 1] = uint8_t(i & 3);
  uint64_t state = 0x9E3779B97F4A7C15ull;
  for (size_t i = cells - 1; i > 0; --i) {
    // splitmix64
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const size_t j = size_t(z % (i + 1));
    const uint8_t swap = table[i * 2 + 1];
    table[i * 2 + 1] = table[j * 2 + 1];
    table[j * 2 + 1] = swap;
  }
  return table;
}

}  // namespace

constinit const std::array<uint8_t, BristleRandomTableSide * BristleRandomTableSide * 2> BristleRandomTable =
    MakeBristleRandomTable();
