/*
 * Exercises the tile memory at two levels: the pool that cuts fixed-size blocks out of large
 * aligned chunks, and the plain and caching allocators that give tiles their memory against a byte
 * budget. The pool tests fill blocks with known bytes to detect overlap and watch the mapped bytes
 * to see when chunks come and go. The allocator tests follow the allocated and cached byte counts
 * through allocation, release and eviction. Tiles have to be released before their allocator is
 * destroyed, or it logs an error, which one test provokes on purpose.
 */
#include "engine/tiles/ZTK.MemoryAllocator.h"

#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// 1 MiB, of which the caching allocator's own bookkeeping already takes 512000 bytes.
constexpr int64_t Budget = 1 << 20;

}  // namespace

namespace MemoryAllocatorTests {

// Signed, so that it can be compared with differences of MappedBytes without mixing signedness.
constexpr int64_t Chunk = int64_t(TZTKTileBlocks::ChunkBytes);

// The start of the chunk that holds block.
uintptr_t ChunkOf(const uint8_t* block) {
  // Clearing the low bits finds the chunk only because its size is a power of two and it starts at
  // a multiple of that size. With 2 MiB chunks, a block at 0x604000 lies in the chunk at 0x600000.
  return reinterpret_cast<uintptr_t>(block) & ~uintptr_t(Chunk - 1);
}

// Takes count blocks of bpp and fills each with its own number.
std::vector<uint8_t*> TakeBlocks(TZTKTileBlocks& blocks, uint8_t bpp, int count) {
  std::vector<uint8_t*> taken;
  for (int i = 0; i < count; ++i) {
    taken.push_back(blocks.Take(bpp));
    // A block holds 64 · 64 = 4096 pixels. Writing all of its bytes lets a later overlap show, and
    // the number wraps at 256, so block 256 is filled with 0 again.
    std::memset(taken.back(), i & 0xFF, std::size_t(bpp) * 4096);
  }
  return taken;
}

// Whether every block still holds the number it was filled with, so none overlaps another.
bool BlocksKeepTheirBytes(const std::vector<uint8_t*>& taken, uint8_t bpp) {
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const uint8_t* block = taken[i];
    // Uses the same mask as the filling, and reads to the end of the block, because two blocks may
    // overlap in their last bytes only.
    if (!std::all_of(block, block + std::size_t(bpp) * 4096, [i](uint8_t b) { return b == (i & 0xFF); })) {
      return false;
    }
  }
  return true;
}

}  // namespace MemoryAllocatorTests

TEST(ZTKTileBlocks, CutsBlocksOfEveryPixelSizeFromAlignedChunks) {
  TZTKTileBlocks blocks;
  for (const uint8_t bpp : {1, 2, 3, 4, 6, 8}) {
    // Rounds down, as a block may not straddle two chunks: 2 MiB hold 170 blocks of 3 bytes per
    // pixel (12288 bytes each), with the rest of the chunk unused.
    const int perChunk = int(MemoryAllocatorTests::Chunk / (int64_t(bpp) * 4096));
    // The pool still holds the empty chunk kept from each earlier pixel size, so only the
    // difference counts. That the next size maps two new chunks also shows that a chunk kept for
    // one size does not serve another.
    const int64_t before = blocks.MappedBytes();
    // One block more than a chunk holds, which forces a second chunk.
    const std::vector<uint8_t*> taken = MemoryAllocatorTests::TakeBlocks(blocks, bpp, perChunk + 1);
    EXPECT_EQ(blocks.MappedBytes() - before, 2 * MemoryAllocatorTests::Chunk) << int(bpp);
    EXPECT_TRUE(MemoryAllocatorTests::BlocksKeepTheirBytes(taken, bpp)) << int(bpp);
    const uintptr_t chunk = MemoryAllocatorTests::ChunkOf(taken.front());
    for (int i = 0; i < perChunk; ++i) {
      EXPECT_EQ(MemoryAllocatorTests::ChunkOf(taken[std::size_t(i)]), chunk) << "bpp " << int(bpp) << ", block " << i;
    }
    EXPECT_NE(MemoryAllocatorTests::ChunkOf(taken.back()), chunk);
    for (uint8_t* block : taken) {
      blocks.Give(bpp, block);
    }
    EXPECT_EQ(blocks.MappedBytes() - before, MemoryAllocatorTests::Chunk) << "one empty chunk is kept, bpp " << int(bpp);
  }
}

TEST(ZTKTileBlocks, ReturnsWhollyFreeChunksButKeepsOneForTheNextBlock) {
  TZTKTileBlocks blocks;
  // 128 blocks of 16384 bytes fill a 2 MiB chunk, so these fill three without a gap.
  std::vector<uint8_t*> taken = MemoryAllocatorTests::TakeBlocks(blocks, 4, 3 * 128);
  ASSERT_EQ(blocks.MappedBytes(), 3 * MemoryAllocatorTests::Chunk);
  for (uint8_t* block : taken) {
    blocks.Give(4, block);
  }
  EXPECT_EQ(blocks.MappedBytes(), MemoryAllocatorTests::Chunk);
  taken = MemoryAllocatorTests::TakeBlocks(blocks, 4, 128);  // the kept chunk serves them
  EXPECT_EQ(blocks.MappedBytes(), MemoryAllocatorTests::Chunk);
  EXPECT_TRUE(MemoryAllocatorTests::BlocksKeepTheirBytes(taken, 4));
  for (uint8_t* block : taken) {
    blocks.Give(4, block);
  }
  EXPECT_EQ(blocks.MappedBytes(), MemoryAllocatorTests::Chunk);
}

TEST(ZTKTileBlocks, FillsPartlyUsedChunksBeforeTheEmptyOne) {
  TZTKTileBlocks blocks;
  const std::vector<uint8_t*> taken = MemoryAllocatorTests::TakeBlocks(blocks, 4, 2 * 128);
  const uintptr_t first = MemoryAllocatorTests::ChunkOf(taken.front());
  std::vector<uint8_t*> inFirst, inOther;
  // Sorts by address rather than by order of taking, so the test does not depend on the order in
  // which a chunk hands out its blocks.
  for (uint8_t* block : taken) {
    (MemoryAllocatorTests::ChunkOf(block) == first ? inFirst : inOther).push_back(block);
  }
  ASSERT_EQ(inFirst.size(), 128u);
  for (uint8_t* block : inFirst) {
    blocks.Give(4, block);  // the first chunk is wholly free, and kept
  }
  // Now one chunk is wholly free and the other has a single gap, so the next block can come from
  // either. Filling the gap leaves the empty chunk free to be returned later.
  blocks.Give(4, inOther[5]);
  uint8_t* const again = blocks.Take(4);
  EXPECT_EQ(again, inOther[5]);
  EXPECT_EQ(blocks.MappedBytes(), 2 * MemoryAllocatorTests::Chunk);
  // This returns again as well, since it is the same block as inOther[5]; giving it back
  // separately would free it twice.
  for (uint8_t* block : inOther) {
    blocks.Give(4, block);
  }
  EXPECT_EQ(blocks.MappedBytes(), MemoryAllocatorTests::Chunk);
}

TEST(ZTKDefaultMemoryAllocator, TakesFullTilesFromChunksAndEdgeTilesFromTheHeap) {
  TZTKDefaultMemoryAllocator allocator(Budget);
  // 64 · 64 · 4 is 16384 bytes, a whole block; one row less makes 16128 and counts as an edge
  // tile.
  TZTKTile full(64, 64, 4), edge(64, 63, 4);
  allocator.Allocate(full);
  allocator.Allocate(edge);
  // Blocks are cut at multiples of their size from an aligned chunk, so a full tile's address is a
  // multiple of 16384.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(full.Data) % 16384, 0u);
  EXPECT_EQ(allocator.Allocated(), 16384 + 64 * 63 * 4);
  std::memset(full.Data, 1, full.Size);
  std::memset(edge.Data, 2, edge.Size);
  allocator.Release(full);
  allocator.Release(edge);
  EXPECT_EQ(allocator.Allocated(), 0);
}

TEST(ZTKDefaultMemoryAllocator, HandsOutTheTilesExactSize) {
  TZTKDefaultMemoryAllocator allocator(Budget);
  TZTKTile tile(10, 64, 8);  // RGBA16 edge tile
  allocator.Allocate(tile);
  ASSERT_NE(tile.Data, nullptr);
  // 10 · 64 · 8 = 5120: the plain allocator charges what the tile needs, not a full block.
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
  // The narrow tile is charged a full block of 64 · 64 · 8 = 32768 bytes, which lets a later tile
  // of this pixel size reuse it whatever its dimensions.
  EXPECT_EQ(allocator.Allocated(), 512000 + 32768);
  allocator.Release(tile);
  EXPECT_EQ(allocator.Allocated(), 512000);
  // The released block moves from the allocated count to the cache count and is not freed.
  EXPECT_EQ(allocator.CacheSize(), 32768);
}

TEST(ZTKCachingMemoryAllocator, ReusesTheLastReleasedBlockOfThePixelSize) {
  TZTKCachingMemoryAllocator allocator(Budget);
  TZTKTile first(64, 64, 4), second(64, 64, 4);
  allocator.Allocate(first);
  allocator.Allocate(second);
  // Remembered before the release, after which the tile no longer gives the address.
  uint8_t* const block = second.Data;
  allocator.Release(first);
  // Taken between the two releases, so it counts the first tile's block alone; the cache must
  // return to this size once the second block is reused.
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
  // The tile needs 4096 bytes of a budget of 1000. The allocation still succeeds, and the
  // available amount stops at 0 instead of going negative.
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
  // Released only after all five are allocated. Releasing inside the first loop would let the
  // second tile of a size reuse the first one's block, leaving three cached blocks instead of
  // five.
  for (TZTKTile* tile : tiles) {
    allocator.Release(*tile);
    delete tile;
  }
  ASSERT_EQ(allocator.CacheSize(), 2 * 4096 + 2 * 32768 + 16384);
  // Free space is budget - bookkeeping - cache; ask for one 8-bpp block more than that.
  const int64_t free = (int64_t(4) << 20) - 512000 - allocator.CacheSize();
  // One byte short is enough to give up a whole block of 32768.
  allocator.Discard(free + 1);
  EXPECT_EQ(allocator.CacheSize(), 2 * 4096 + 32768 + 16384);
  // The first call raised the free space to free + 32768, so 32769 bytes are missing: the second
  // 8-bpp block covers all but one, and that byte costs the 16384-byte block.
  allocator.Discard(free + 32768 + 32768 + 1);  // the other 8-bpp block, then the 4-bpp one
  EXPECT_EQ(allocator.CacheSize(), 2 * 4096);
}

TEST(ZTKCachingMemoryAllocator, TrimFreesTwiceTheExcessWhenOverBudget) {
  // Room for the bookkeeping and exactly four 8-bpp blocks, so any further block goes over the
  // budget.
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
  // No 1-bpp block is cached, so 4096 new bytes exceed the full budget. Twice that is 8192, which
  // one cached block of 32768 covers, and the other stays.
  TZTKTile extra(64, 64, 1);  // taken from the heap: frees 2 blocks' worth of cache first
  allocator.Allocate(extra);
  EXPECT_EQ(allocator.CacheSize(), 32768);
  allocator.Release(extra);
  // Starts at 2 because the first two tiles were released above.
  for (int i = 2; i < 4; ++i) {
    allocator.Release(*tiles[i]);
  }
  for (TZTKTile* tile : tiles) {
    delete tile;
  }
}

TEST(ZTKMemoryAllocator, DestroyingWithMemoryHandedOutLogsInsteadOfRaising) {
  // Created before the allocator, so that it is already capturing when the allocator's destructor
  // logs.
  const TLoggerCapture log;
  // Lives outside the inner scope, so the tile and its data pointer outlast the allocator.
  TZTKTile tile(64, 64, 4);
  {
    TZTKDefaultMemoryAllocator allocator(Budget);
    allocator.Allocate(tile);
  }
  tile.Data[tile.Size - 1] = 1;  // its chunk stays mapped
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

TEST(ZTKTileBlocksThreads, ThreadsTakingAndGivingBlocksNeverShareOne) {
  TZTKTileBlocks blocks;
  std::vector<std::thread> threads;
  // Worker threads only count overlaps; the expectation is checked on the main thread after the
  // joins.
  std::atomic<int> overlaps{0};
  for (int t = 0; t < 4; ++t) {
    // The pool is shared by reference, while t is copied, because the loop changes it as the
    // threads run.
    threads.emplace_back([&blocks, &overlaps, t] {
      std::vector<uint8_t*> held;
      for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 50; ++i) {
          held.push_back(blocks.Take(2));
          std::memset(held.back(), t, 8192);
        }
        // Give back every other block, so chunks are left partly used and refilled.
        for (std::size_t i = 0; i < held.size();) {
          // Must come before the block is given back: from then on another thread may take and
          // fill it, and its bytes would look like an overlap.
          if (std::any_of(held[i], held[i] + 8192, [t](uint8_t b) { return b != t; })) {
            overlaps.fetch_add(1);
          }
          if (i % 2 == 0) {
            blocks.Give(2, held[i]);
            held.erase(held.begin() + std::ptrdiff_t(i));
          } else {
            ++i;
          }
        }
        if (held.size() > 400) {
          for (uint8_t* block : held) {
            blocks.Give(2, block);
          }
          held.clear();
        }
      }
      for (uint8_t* block : held) {
        blocks.Give(2, block);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_EQ(blocks.MappedBytes(), MemoryAllocatorTests::Chunk);
}
