#include "plugins/blocks/Velmira.PluginHost.MemoryBlock.h"

#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <cstring>
#include <limits>

using PluginMemoryBlock = TPixelBlocksTest;

TEST_F(PluginMemoryBlock, BlocksComeAndGo) {
  TPluginMemoryBlock& memory = Memory();
  EXPECT_EQ(memory.BlockVersion, 1);
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(memory.Alloc(&p, 0), 0);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(memory.Release(&p), 0) << "null is allowed";
  EXPECT_EQ(memory.Realloc(&p, 100), 0);
  ASSERT_NE(p, nullptr);
  std::memset(p, 7, 100);
  EXPECT_EQ(memory.Realloc(&p, 1 << 20), 0);
  EXPECT_EQ(static_cast<uint8_t*>(p)[99], 7);
  EXPECT_EQ(FMemoryBlock->LiveBlocks(), 1u);
  EXPECT_EQ(memory.Realloc(&p, 0), 0);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(FMemoryBlock->LiveBlocks(), 0u);
  // Memory outlives the call.
  Begin(nullptr);
  ASSERT_EQ(memory.Alloc(&p, 64), 0);
  End();
  EXPECT_EQ(FMemoryBlock->LiveBlocks(), 1u);
  EXPECT_EQ(memory.Release(&p), 0);
  EXPECT_EQ(p, nullptr);
}

TEST_F(PluginMemoryBlock, ImpossibleSizesFailAndKeepThePointer) {
  TPluginMemoryBlock& memory = Memory();
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(memory.Alloc(&p, std::numeric_limits<uint64_t>::max()), -1);
  EXPECT_EQ(p, nullptr);
  ASSERT_EQ(memory.Alloc(&p, 16), 0);
  void* kept = p;
  EXPECT_EQ(memory.Realloc(&p, std::numeric_limits<uint64_t>::max() - 7), -1);
  EXPECT_EQ(p, kept);
  EXPECT_EQ(memory.Release(&p), 0);
}

TEST_F(PluginMemoryBlock, PointersNeverGivenOutAreRefused) {
  TPluginMemoryBlock& memory = Memory();
  EXPECT_EQ(memory.Alloc(nullptr, 10), -2);
  EXPECT_EQ(memory.Realloc(nullptr, 10), -2);
  EXPECT_EQ(memory.Release(nullptr), -2);
  uint8_t own[32];
  void* foreign = own + 8;
  EXPECT_EQ(memory.Release(&foreign), -2);
  foreign = own + 8;
  EXPECT_EQ(memory.Realloc(&foreign, 64), -2);
  EXPECT_EQ(foreign, own + 8);
  void* p = nullptr;
  ASSERT_EQ(memory.Alloc(&p, 10), 0);
  void* copy = p;
  EXPECT_EQ(memory.Release(&p), 0);
  EXPECT_EQ(memory.Release(&copy), -2) << "released twice";
  EXPECT_EQ(FMemoryBlock->LiveBlocks(), 0u);
}

TEST_F(PluginMemoryBlock, ReserveAndAvailableAskTheEngine) {
  TZTKMemoryManager* manager = MemoryManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(Memory().Reserve(std::numeric_limits<uint64_t>::max()), 0);
  EXPECT_EQ(Memory().Reserve(0), 0);
  const uint64_t available = Memory().Available();
  EXPECT_GT(available, 0u);
  EXPECT_LE(available, uint64_t(manager->MaxMemoryByte()));
}

TEST(PluginMemoryBlockReserve, ReservesAtMostAQuarterOfTheBudget) {
  constexpr int64_t MiB = int64_t(1) << 20;
  TTestEngine engine(64 * MiB, TZTKMemoryManagerAllocator::Caching);
  TPluginMemoryBlockFactory factory(&engine.Manager());
  TZTKTileManager tiles(64 * 64, 64 * 64, TZTKColorFormat::RGBA8);  // fills the budget
  for (int32_t n = 0; n < tiles.NrTiles(); ++n) {
    const TZTKTileLock lock(tiles, n, {TZTKGetTileOption::Write});
  }
  auto& allocator = dynamic_cast<TZTKCachingMemoryAllocator&>(*engine.Manager().Allocator());
  ASSERT_LT(allocator.Available(4), 16 * MiB);
  EXPECT_EQ(factory.Block().Reserve(std::numeric_limits<uint64_t>::max()), 0);
  EXPECT_GT(allocator.Available(4), 16 * MiB);
  EXPECT_LE(allocator.Available(4), 16 * MiB + 16384);
  EXPECT_LT(factory.Block().Available(), uint64_t(64 * MiB));
}
