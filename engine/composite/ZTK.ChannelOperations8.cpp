#include "engine/composite/ZTK.ChannelOperations8.h"

namespace {

constexpr std::array<uint8_t, 65026> MakeMulDiv255Table() {
  std::array<uint8_t, 65026> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i / 255);
  return table;
}

// sqrt(i) lies below r + 0.5 exactly when i <= r² + r, r = floor(sqrt(i)); no entry is a tie.
constexpr std::array<uint8_t, 65537> MakeSqrtTable() {
  std::array<uint8_t, 65537> table{};
  std::size_t root = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    while ((root + 1) * (root + 1) <= i) ++root;
    const std::size_t nearest = i - root * root > root ? root + 1 : root;
    table[i] = static_cast<uint8_t>(std::min<std::size_t>(nearest, 255));
  }
  return table;
}

}  // namespace

constinit const std::array<uint8_t, 65026> MulDiv255Table = MakeMulDiv255Table();
constinit const std::array<uint8_t, 65537> SqrtTable = MakeSqrtTable();
