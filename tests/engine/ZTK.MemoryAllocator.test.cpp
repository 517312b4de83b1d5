#include "engine/ZTK.MemoryAllocator.h"

#include "ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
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

// Released full-tile blocks are kept apart from the count of allocated bytes and handed out
// again, the last released first; an edge tile's block goes back to the heap.
TEST(ZTKDefaultMemoryAllocator, KeepsReleasedFullBlocksAndReusesTheLastOne) {
  TZTKDefaultMemoryAllocator allocator(Budget);
  TZTKTile first(64, 64, 4), second(64, 64, 4), edge(10, 64, 4);
  allocator.Allocate(first);
  allocator.Allocate(second);
  allocator.Allocate(edge);
  uint8_t* const block = second.Data;
  allocator.Release(first);
  allocator.Release(second);
  allocator.Release(edge);
  EXPECT_EQ(allocator.Allocated(), 0);
  EXPECT_EQ(allocator.SpareSize(), 2 * 16384);
  EXPECT_EQ(allocator.Available(4), Budget);
  TZTKTile again(64, 64, 4), other(64, 64, 8);
  allocator.Allocate(again);
  allocator.Allocate(other);  // another pixel size takes none of them
  EXPECT_EQ(again.Data, block);
  EXPECT_EQ(allocator.SpareSize(), 16384);
  EXPECT_EQ(allocator.Allocated(), 16384 + 32768);
  allocator.Release(again);
  allocator.Release(other);
  EXPECT_EQ(allocator.Allocated(), 0);
  EXPECT_EQ(allocator.SpareSize(), 2 * 16384 + 32768);
}

// The kept blocks go back to the heap when, counted as used, they leave too little room: Trim
// when they and the allocated bytes exceed the usable size, Discard when less than it asks
// for is left; and they never pass SpareBytes.
TEST(ZTKDefaultMemoryAllocator, GivesKeptBlocksBackWhenRoomRunsShort) {
  struct TCase {
    const char* Name;
    int64_t Budget;
    int32_t Tiles, Released;
    std::function<void(TZTKDefaultMemoryAllocator&)> Ask;
    int64_t Spare;
  } const cases[] = {
      {"Trim within the budget", 4 * 16384, 3, 2, [](auto& a) { a.Trim(); }, 2 * 16384},
      {"Trim over the budget", 2 * 16384, 3, 1, [](auto& a) { a.Trim(); }, 0},
      {"Discard of what is left", 4 * 16384, 3, 2, [](auto& a) { a.Discard(16384); }, 2 * 16384},
      {"Discard of more than is left", 4 * 16384, 3, 2, [](auto& a) { a.Discard(16385); }, 0},
      {"more released than is kept", int64_t(64) << 20,
       int32_t(TZTKDefaultMemoryAllocator::SpareBytes / 16384 + 3), int32_t(TZTKDefaultMemoryAllocator::SpareBytes / 16384 + 3),
       [](auto&) {}, TZTKDefaultMemoryAllocator::SpareBytes},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TZTKDefaultMemoryAllocator allocator(c.Budget);
    std::vector<std::unique_ptr<TZTKTile>> tiles;
    for (int32_t i = 0; i < c.Tiles; ++i) {
      tiles.push_back(std::make_unique<TZTKTile>(64, 64, 4));
      allocator.Allocate(*tiles.back());
    }
    for (int32_t i = 0; i < c.Released; ++i) allocator.Release(*tiles[std::size_t(i)]);
    c.Ask(allocator);
    EXPECT_EQ(allocator.SpareSize(), c.Spare);
    EXPECT_EQ(allocator.Allocated(), int64_t(c.Tiles - c.Released) * 16384);
    for (int32_t i = c.Released; i < c.Tiles; ++i) allocator.Release(*tiles[std::size_t(i)]);
  }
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
