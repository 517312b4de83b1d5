#include "engine/tiles/ZTK.TileManagerReclaimer.h"

#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"

#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr TZTKGetTileOptions ReadOption{TZTKGetTileOption::Read};
constexpr TZTKGetTileOptions WriteOption{TZTKGetTileOption::Write};

// A Gray8 manager of 3 x 2 tiles, every tile written with its own pattern.
std::shared_ptr<TZTKTileManager> Written(uint32_t seed) {
  auto manager = std::make_shared<TZTKTileManager>(150, 100, TZTKColorFormat::Gray8);
  for (int32_t n = 0; n < manager->NrTiles(); ++n) {
    const TZTKTileLock lock(*manager, n, WriteOption);
    FillPattern(lock.Tile(), seed + uint32_t(n));
  }
  return manager;
}

bool HoldsPatterns(TZTKTileManager& manager, uint32_t seed) {
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    const TZTKTileLock lock(manager, n, ReadOption);
    if (!HasPattern(lock.Tile(), seed + uint32_t(n))) return false;
  }
  return true;
}

}  // namespace

TEST(ZTKTileManagerReclaimer, GivesTheTilesOfReleasedManagersBack) {
  TTestEngine engine;
  const uint64_t before = engine.Cache().TileCount();
  std::vector<std::shared_ptr<TZTKTileManager>> managers{Written(1), Written(20), nullptr};
  const std::weak_ptr<TZTKTileManager> first = managers[0];
  // A manager someone else still holds lives on with its pixels.
  const std::shared_ptr<TZTKTileManager> kept = Written(40);
  managers.push_back(kept);
  // Its copy shares the tiles of a released manager, which must stay with the copy.
  TZTKTileManager copy(TZTKShareSlotsOf{*managers[1]});
  ASSERT_EQ(engine.Cache().TileCount(), before + 18);

  TZTKTileManagerReclaimer::Instance().Release(std::move(managers));
  TZTKTileManagerReclaimer::Instance().WaitUntilIdle();

  EXPECT_TRUE(first.expired());
  EXPECT_EQ(engine.Cache().TileCount(), before + 12);
  EXPECT_TRUE(HoldsPatterns(*kept, 40));
  EXPECT_TRUE(HoldsPatterns(copy, 20));
}

TEST(ZTKTileManagerReclaimer, NothingToReleaseIsNoWork) {
  TTestEngine engine;
  TZTKTileManagerReclaimer::Instance().Release({});
  TZTKTileManagerReclaimer::Instance().Release({nullptr});
  TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
}

// Both wait for the managers queued before them: the engine's end, so that none outlives
// the cache, and making room, which takes the memory of managers already given up before it
// evicts anything.
TEST(ZTKTileManagerReclaimer, ShutDownAndReservingMemoryWaitForQueuedManagers) {
  const std::pair<const char*, std::function<void(TTestEngine&)>> waits[] = {
      {"ShutDown", [](TTestEngine& engine) { engine.ShutDown(); }},
      {"ReserveMemory", [](TTestEngine& engine) { engine.Manager().ReserveMemory(MiB); }},
  };
  for (const auto& [name, wait] : waits) {
    SCOPED_TRACE(name);
    TTestEngine engine;
    std::vector<std::shared_ptr<TZTKTileManager>> managers;
    for (uint32_t i = 0; i < 50; ++i) managers.push_back(Written(i));
    const std::weak_ptr<TZTKTileManager> last = managers.back();
    TZTKTileManagerReclaimer::Instance().Release(std::move(managers));
    wait(engine);
    EXPECT_TRUE(last.expired());
  }
}

TEST(ZTKTileManagerReclaimerThreads, ReleasesFromManyThreadsWhileTheOthersWork) {
  TTestEngine engine;
  const uint64_t before = engine.Cache().TileCount();
  const std::shared_ptr<TZTKTileManager> shared = Written(7);
  std::vector<std::thread> threads;
  for (uint32_t t = 0; t < 4; ++t) {
    threads.emplace_back([t, &shared] {
      for (uint32_t round = 0; round < 20; ++round) {
        std::vector<std::shared_ptr<TZTKTileManager>> managers{Written(t * 100 + round)};
        // A copy of a manager the other threads read, given up while they read it.
        managers.push_back(std::make_shared<TZTKTileManager>(TZTKShareSlotsOf{*shared}));
        TZTKTileManagerReclaimer::Instance().Release(std::move(managers));
        EXPECT_TRUE(HoldsPatterns(*shared, 7));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
  EXPECT_EQ(engine.Cache().TileCount(), before + 6);
  EXPECT_TRUE(HoldsPatterns(*shared, 7));
}
