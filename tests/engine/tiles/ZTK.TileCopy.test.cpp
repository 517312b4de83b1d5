#include "engine/tiles/ZTK.TileCopy.h"

#include "engine/tiles/ZTK.Tile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Every byte arrives and none beyond the copy changes, for whole tiles of each pixel size and
// edge tiles of odd sizes, the copy placed at distances past the source's end that include 16
// bytes: where the heap puts two blocks of one tile size side by side.
TEST(ZTKTileCopy, CopiesEveryByteAndNothingBeyond) {
  constexpr std::size_t Guard = 64;
  const std::size_t full = std::size_t(ZTKTileSize) * ZTKTileSize;
  const std::size_t sizes[] = {1, 3 * 7 * 4, 63, 64, 65, 5 * 5 * 8 + 3, 36 * 6 * 8, full, full * 4, full * 8};
  const std::size_t distances[] = {0, 1, 16, 48, 4096 + 16, 4096 - 16};
  for (const std::size_t size : sizes) {
    for (const std::size_t distance : distances) {
      std::vector<uint8_t> memory(Guard + size + distance + size + Guard, 0xA5);
      uint8_t* from = memory.data() + Guard;
      for (std::size_t i = 0; i < size; ++i) from[i] = uint8_t(i * 131 + i / 251);
      uint8_t* to = from + size + distance;
      CopyTilePixels(to, from, size);
      for (std::size_t i = 0; i < size; ++i)
        ASSERT_EQ(to[i], uint8_t(i * 131 + i / 251)) << "size " << size << ", distance " << distance << ", byte " << i;
      for (std::size_t i = 0; i < distance; ++i)
        ASSERT_EQ(from[size + i], 0xA5) << "size " << size << ", distance " << distance << ", before at " << i;
      for (std::size_t i = 0; i < Guard; ++i)
        ASSERT_EQ(to[size + i], 0xA5) << "size " << size << ", distance " << distance << ", after at " << i;
    }
  }
}
