#include "engine/composite/ZTK.CompositeHelper.h"

namespace {

constexpr std::array<uint8_t, 65536> MakeUnpremultiplyTable() {
  std::array<uint8_t, 65536> table{};
  for (uint32_t c = 0; c < 256; ++c)
    for (uint32_t a = 0; a < 256; ++a) table[c * 256 + a] = static_cast<uint8_t>(c * 256 / (a + 1));
  return table;
}

}  // namespace

constinit const std::array<uint8_t, 65536> UnpremultiplyTable = MakeUnpremultiplyTable();
