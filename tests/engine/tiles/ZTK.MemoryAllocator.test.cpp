#include "engine/tiles/ZTK.MemoryAllocator.h"

#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int64_t Budget = 1 << 20;

}  // namespace

TEST(ZTKDefaultMemoryAllocator, HandsOutTheTilesExactSize) {
  TZTKDefaultMemoryAllocator allocator(Budget);
  TZTKTile tile(10, 64, 8);  // RGBA16 edge tile
  allocator.Allocate(tile);
  ASSERT_NE(tile.Data, nullptr);
  EXPECT_EQ(allocator.Allocated(), 5120);
  EXPECT_EQ(allocator.Available(8), Budget - 5120);
  allocator.Release(tile);
  EXPECT_EQ(tile.Data, nullptr);
  EXPECT_EQ(allocator.Allocated(), 0);
}

TEST(ZTKCachingMemoryAllocator, HandsOutFullTileBlocksAndCountsItsBookkeeping) {
  TZTKCachingMemoryAllocator allocator(Budget);
  EXPECT_EQ(allocator.Allocated(), 512000);
  TZTKTile tile(10, 64, 8);
  allocator.Allocate(tile);
  EXPECT_EQ(allocator.Allocated(), 512000 + 32768);
  allocator.Release(tile);
  EXPECT_EQ(allocator.Allocated(), 512000);
  EXPECT_EQ(allocator.CacheSize(), 32768);
}

TEST(ZTKCachingMemoryAllocator, ReusesTheLastReleasedBlockOfThePixelSize) {
  TZTKCachingMemoryAllocator allocator(Budget);
  TZTKTile first(64, 64, 4), second(64, 64, 4);
  allocator.Allocate(first);
  allocator.Allocate(second);
  uint8_t* const block = second.Data;
  allocator.Release(first);
  const int64_t cached = allocator.CacheSize();
  allocator.Release(second);
  TZTKTile again(3, 3, 4);
  allocator.Allocate(again);
  EXPECT_EQ(again.Data, block);
  EXPECT_EQ(allocator.CacheSize(), cached);
  allocator.Release(again);
}

TEST(ZTKMemoryAllocator, AvailableIsNeverNegative) {
  TZTKDefaultMemoryAllocator plain(1000);
  TZTKCachingMemoryAllocator caching(1000);  // its bookkeeping alone exceeds the budget
  TZTKTile tile(64, 64, 1);
  plain.Allocate(tile);
  EXPECT_EQ(plain.Available(1), 0);
  EXPECT_EQ(caching.Available(1), 0);
  plain.Release(tile);
}

TEST(ZTKCachingMemoryAllocator, DiscardFreesTheLargestBlocksFirst) {
  TZTKCachingMemoryAllocator allocator(int64_t(4) << 20);
  std::vector<TZTKTile*> tiles;
  for (int bpp : {1, 1, 8, 8, 4}) {
    tiles.push_back(new TZTKTile(64, 64, uint8_t(bpp)));
    allocator.Allocate(*tiles.back());
  }
  for (TZTKTile* tile : tiles) {
    allocator.Release(*tile);
    delete tile;
  }
  ASSERT_EQ(allocator.CacheSize(), 2 * 4096 + 2 * 32768 + 16384);
  // Free space is budget - bookkeeping - cache; ask for one 8-bpp block more than that.
  const int64_t free = (int64_t(4) << 20) - 512000 - allocator.CacheSize();
  allocator.Discard(free + 1);
  EXPECT_EQ(allocator.CacheSize(), 2 * 4096 + 32768 + 16384);
  allocator.Discard(free + 32768 + 32768 + 1);  // the other 8-bpp block, then the 4-bpp one
  EXPECT_EQ(allocator.CacheSize(), 2 * 4096);
}

TEST(ZTKCachingMemoryAllocator, TrimFreesTwiceTheExcessWhenOverBudget) {
  TZTKCachingMemoryAllocator allocator(512000 + 4 * 32768);
  std::vector<TZTKTile*> tiles;
  for (int i = 0; i < 4; ++i) {
    tiles.push_back(new TZTKTile(64, 64, 8));
    allocator.Allocate(*tiles.back());
  }
  allocator.Release(*tiles[0]);
  allocator.Release(*tiles[1]);
  allocator.Trim();  // exactly at budget: nothing to do
  EXPECT_EQ(allocator.CacheSize(), 2 * 32768);
  TZTKTile extra(64, 64, 1);  // taken from the heap: frees 2 blocks' worth of cache first
  allocator.Allocate(extra);
  EXPECT_EQ(allocator.CacheSize(), 32768);
  allocator.Release(extra);
  for (int i = 2; i < 4; ++i) {
    allocator.Release(*tiles[i]);
  }
  for (TZTKTile* tile : tiles) {
    delete tile;
  }
}

TEST(ZTKMemoryAllocator, DestroyingWithMemoryHandedOutLogsInsteadOfRaising) {
  const TLoggerCapture log;
  TZTKTile tile(64, 64, 4);
  {
    TZTKDefaultMemoryAllocator allocator(Budget);
    allocator.Allocate(tile);
  }
  std::free(tile.Data);
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{{TZTKLoggerSeverity::Error, "There is still memory allocated!"}}));
}

TEST(ZTKMemoryAllocator, DestroyingACleanCachingAllocatorLogsNothing) {
  const TLoggerCapture log;
  {
    TZTKCachingMemoryAllocator allocator(Budget);
    TZTKTile tile(64, 64, 2);
    allocator.Allocate(tile);
    allocator.Release(tile);
  }
  EXPECT_TRUE(log.Lines().empty());
}
