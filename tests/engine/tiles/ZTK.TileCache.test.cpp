#include "engine/tiles/ZTK.TileCache.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.SwapFolder.h"

#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// An RGBA8 manager whose tiles count how often they are filled.
struct TCountingManager {
  explicit TCountingManager(int32_t width, int32_t height) : Manager(width, height, TZTKColorFormat::RGBA8) {
    Manager.SetOnValidateTile([this](TZTKTileManager&, pZTKTile tile, void*) {
      ++Validations;
      std::fill(tile->Data, tile->Data + tile->Size, uint8_t(0));
    });
  }
  TZTKTileManager Manager;
  std::atomic<int> Validations{0};
};

// Writes the pattern of seed + tile number into the tiles of manager, in slot order, and
// answers how many were written; stops at the first error, which it leaves in error.
int32_t WriteAll(TZTKTileManager& manager, uint32_t seed, QString* error = nullptr) {
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    try {
      const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Write});
      FillPattern(lock.Tile(), seed + uint32_t(n));
    } catch (const EVelmiraError& e) {
      EXPECT_NE(error, nullptr) << e.what();
      if (error != nullptr) {
        *error = e.Message();
      }
      return n;
    }
  }
  return manager.NrTiles();
}

// Whether the first count tiles of manager hold the patterns that WriteAll gave them.
testing::AssertionResult AllRead(TZTKTileManager& manager, uint32_t seed, int32_t count = -1) {
  for (int32_t n = 0; n < (count < 0 ? manager.NrTiles() : count); ++n) {
    const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Read});
    if (testing::AssertionResult result = HasPattern(lock.Tile(), seed + uint32_t(n)); !result) {
      return result << " in tile " << n;
    }
  }
  return testing::AssertionSuccess();
}

int InMemory(TZTKTileManager& manager) {
  int count = 0;
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    count += manager.GetTile(n, {})->Data != nullptr ? 1 : 0;
  }
  return count;
}

// The default allocator, with a step the test chooses run at one of the cache's looks at the
// room left: lets a test act at a known point of an eviction pass, which looks at the room
// once as it begins and once before each tile it considers.
class TSteppedAllocator final : public TZTKCustomMemoryAllocator {
public:
  explicit TSteppedAllocator(int64_t maxMemorySize)
      : TZTKCustomMemoryAllocator(maxMemorySize), FHeap(maxMemorySize) {}

  void Allocate(TZTKTile& tile) override { FHeap.Allocate(tile); }
  void Release(TZTKTile& tile) override { FHeap.Release(tile); }
  void Trim() override { FHeap.Trim(); }
  void Discard(int64_t required) override { FHeap.Discard(required); }
  int64_t Available(uint8_t bpp) const override {
    if (++FLooks == FStepAt) {
      FStep();
    }
    return FHeap.Available(bpp);
  }
  int64_t HeldBytes(const TZTKTile& tile) const override { return FHeap.HeldBytes(tile); }

  // Runs step at the look'th look at the room from now on.
  void StepAt(int look, std::function<void()> step) {
    FLooks = 0;
    FStepAt = look;
    FStep = std::move(step);
  }

private:
  TZTKDefaultMemoryAllocator FHeap;
  mutable int FLooks = 0;
  int FStepAt = 0;
  std::function<void()> FStep;
};

}  // namespace

// TZTKTileCache - Bookkeeping
// =============================================================================

TEST(ZTKTileCache, UsableSizeIsTheBudgetLessTheCappedBookkeeping) {
  struct TCase {
    const char* name;
    int64_t budget, usable;
  } const cases[] = {
      {"16 MiB budget", 16 * MiB, 8 * MiB},
      {"64 MiB budget", 64 * MiB, 54 * MiB},
      {"small budget", 1000, 500},
      {"no budget", 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTestEngine engine(c.budget);
    EXPECT_EQ(engine.Cache().MaxUseableSize(), c.usable);
    EXPECT_EQ(engine.Cache().CurrentSize(), 0);
  }
}

TEST(ZTKTileCache, NewTileRefusesSizesOutsideATile) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  for (auto [w, h, bpp] : {std::tuple{65, 64, 4}, {64, 65, 4}, {64, 64, 9}, {0, 64, 4}, {64, 64, 0}}) {
    EXPECT_EQ(cache.NewTile(w, h, bpp), nullptr) << w << " x " << h << " x " << bpp;
  }
  EXPECT_EQ(cache.TileCount(), 0u);
  EXPECT_EQ(cache.LockedMemory(), TZTKTileCache::StaticLockedMemory);
}

TEST(ZTKTileCache, ATileIsDestroyedAtItsLastUnlock) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  pZTKTile tile = cache.NewTile(64, 64, 4);
  EXPECT_EQ(cache.LockedMemory(), TZTKTileCache::StaticLockedMemory + 64);
  cache.LockTile(tile);
  cache.LockTile(tile);
  ASSERT_NE(tile->Data, nullptr);
  EXPECT_EQ(tile->RefCount(), 2u);
  cache.UnLockTile(tile);
  EXPECT_EQ(cache.TileCount(), 1u);
  EXPECT_EQ(tile->RefCount(), 1u);
  cache.UnLockTile(tile);
  EXPECT_EQ(cache.TileCount(), 0u);
  EXPECT_EQ(cache.LockedMemory(), TZTKTileCache::StaticLockedMemory);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// The memory of a destroyed record is kept for the next one, which starts as new: no data,
// flags, counts or owners, and the shape it is made with.
TEST(ZTKTileCache, ARecordMadeInADestroyedOnesMemoryStartsNew) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  const pZTKTile first = cache.NewTile(64, 64, 4);
  cache.LockTile(first);
  first->Include(TZTKTileFlag::Dirty);
  cache.UnLockTile(first);
  ASSERT_EQ(cache.TileCount(), 0u);
  const pZTKTile again = cache.NewTile(10, 20, 2);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Data, nullptr);
  EXPECT_TRUE(again->Flags().IsEmpty());
  EXPECT_EQ(again->RefCount(), 0u);
  EXPECT_EQ(again->ShareCount(), 0u);
  EXPECT_FALSE(again->Resident());
  EXPECT_EQ(again->Owners, nullptr);
  EXPECT_EQ(std::tuple(again->Width, again->Height, again->Bpp, again->Size),
            std::tuple(uint8_t(10), uint8_t(20), uint8_t(2), uint16_t(400)));
  EXPECT_EQ(cache.TileCount(), 1u);
  EXPECT_EQ(cache.LockedMemory(), TZTKTileCache::StaticLockedMemory + 64);
  cache.LockTile(again);
  cache.UnLockTile(again);
  EXPECT_EQ(cache.TileCount(), 0u);
  EXPECT_EQ(cache.LockedMemory(), TZTKTileCache::StaticLockedMemory);
}

TEST(ZTKTileCache, LockedMemoryCannotBeUnlockedBelowItsBase) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  EXPECT_EQ(ErrorOf([&] { cache.UnLockMemory(1); }), "Unlocking static memory!");
  cache.LockMemory(1);
  EXPECT_EQ(ErrorOf([&] { cache.UnLockMemory(TZTKTileCache::StaticLockedMemory + 1); }), "Unlocking invalid memory!");
  cache.LockMemory(TZTKTileCache::StaticLockedMemory + 1);
}

TEST(ZTKTileCache, DestroyingWithMemoryLockedLogsInsteadOfRaising) {
  const TLoggerCapture log;
  const QTemporaryDir dir;
  {
    TZTKDefaultMemoryAllocator allocator(64 * MiB);
    TZTKTileCache cache(64 * MiB, dir.filePath(QStringLiteral("swap")), allocator);
    cache.LockMemory(8);
  }
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{{TZTKLoggerSeverity::Error, "There is still memory locked"}}));
}

TEST(ZTKTileCache, SwapFilesAreChargedAsLockedMemoryWhileTheyExist) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 40, 64, TZTKColorFormat::RGBA8);  // 40 tiles of 16 KiB
  WriteAll(manager, 0);
  const int64_t locked = TZTKTileCache::StaticLockedMemory + 40 * 64 + 40 * 8;
  EXPECT_EQ(engine.Cache().LockedMemory(), locked);  // everything fitted: no swap file yet
  TZTKTileManager big(64 * 30, 64 * 20, TZTKColorFormat::RGBA8);  // 9.4 MiB of pixels
  WriteAll(big, 0);
  EXPECT_EQ(engine.SwapFiles().size(), 1);
  EXPECT_EQ(engine.Cache().LockedMemory(), locked + 600 * 64 + 600 * 8 + 32);
}

// TZTKTileCache - Swapping
// =============================================================================

TEST(ZTKTileCache, AnEvictedTileReadsBackWithoutBeingFilledAgain) {
  TTestEngine engine(16 * MiB);  // 8 MiB usable: 512 RGBA8 tiles
  TCountingManager pixels(64 * 32, 64 * 32);  // 1024 tiles, 16 MiB
  WriteAll(pixels.Manager, 7);
  EXPECT_EQ(pixels.Validations, 1024);
  EXPECT_LE(InMemory(pixels.Manager), 512);
  EXPECT_EQ(engine.Cache().TileList().Count(), uint64_t(InMemory(pixels.Manager)));  // only those in memory
  EXPECT_EQ(engine.Cache().TileCount(), 1024u);
  EXPECT_TRUE(AllRead(pixels.Manager, 7));
  EXPECT_EQ(pixels.Validations, 1024);  // read back from swap, never refilled
  pZTKTile first = pixels.Manager.GetTile(0, {});
  EXPECT_TRUE(first->Has(TZTKTileFlag::Valid));
  EXPECT_NE(first->SwapIndex.SwapFile, 0);
}

TEST(ZTKTileCache, EvictionGoesInLeastRecentlyUsedOrderAndAsksForTwiceTheRoom) {
  TTestEngine engine(16 * MiB);
  // One tile less than the usable 8 MiB: a lock evicts once no more than one tile's room is left.
  TZTKTileManager manager(64 * 511, 64, TZTKColorFormat::RGBA8);
  WriteAll(manager, 0);
  EXPECT_EQ(InMemory(manager), 511);
  {
    const TZTKTileLock touch(manager, 0, {TZTKGetTileOption::Read});  // 0 becomes the most recent
  }
  TZTKTileManager more(64, 64, TZTKColorFormat::RGBA8);
  WriteAll(more, 0);
  EXPECT_NE(manager.GetTile(0, {})->Data, nullptr);
  EXPECT_EQ(manager.GetTile(1, {})->Data, nullptr);
  EXPECT_EQ(manager.GetTile(2, {})->Data, nullptr);  // room for two tiles was made
  EXPECT_NE(manager.GetTile(3, {})->Data, nullptr);
}

// Another thread invalidates a tile an eviction pass has come to: the pass goes on past it
// to the tiles after it, and the lock that needed the room gets it.
TEST(ZTKTileCacheThreads, AnEvictionPassGoesOnPastATileInvalidatedUnderIt) {
  const QTemporaryDir dir;
  // Room for a tile held locked, a one-byte tile and a tile to evict, and 16382 bytes more:
  // a fourth tile needs an eviction, and the one byte of the invalidated tile is not enough.
  TSteppedAllocator allocator(16384 + 1 + 16384 + 16382);
  TZTKTileCache cache(64 * MiB, dir.filePath(QStringLiteral("swap")), allocator);
  const auto newTile = [&](int side, int bpp) {
    pZTKTile tile = cache.NewTile(side, side, bpp);
    tile->AddShare();  // as a tile manager's slot would
    return tile;
  };
  pZTKTile held = newTile(64, 4);
  pZTKTile small = newTile(1, 1);
  pZTKTile victim = newTile(64, 4);
  pZTKTile wanted = newTile(64, 4);
  cache.LockTile(held);
  for (pZTKTile tile : {small, victim}) {
    cache.LockTile(tile);
    cache.UnLockTile(tile);
  }
  // The invalidating thread is past its wait for the global lock, and is held up only by the
  // small tile's own lock until the pass stands on that tile.
  small->Lock.Lock();
  std::thread invalidator([&] { cache.InvalidateTile(small); });
  while (small->Lock.Waiting() == 0) {
    std::this_thread::yield();
  }
  // The looks at the room: the lock's, the pass's first, one at the held tile, one at the small.
  allocator.StepAt(4, [&] {
    small->Lock.Unlock();
    invalidator.join();
  });
  EXPECT_EQ(ErrorOf([&] { cache.LockTile(wanted); }), QString());
  if (invalidator.joinable()) {
    small->Lock.Unlock();
    invalidator.join();
  }
  EXPECT_EQ(small->Data, nullptr);  // invalidated while the pass stood on it
  EXPECT_EQ(victim->Data, nullptr);
  EXPECT_NE(held->Data, nullptr);
  EXPECT_NE(wanted->Data, nullptr);
  cache.UnLockTile(held);
  if (wanted->RefCount() > 0) {
    cache.UnLockTile(wanted);
  }
  for (pZTKTile tile : {held, small, victim, wanted}) {
    tile->ReleaseShare();
    TZTKSpinLockGuard guard(cache.GlobalLock());
    cache.ReleaseTile(tile);
  }
  EXPECT_EQ(cache.TileCount(), 0u);
}

// Uses on different threads, one after the other, are ordered as they happened: each thread
// keeps its own clock of uses, and no thread's uses may count as older than they are.
TEST(ZTKTileCacheThreads, EvictionFollowsTheOrderOfUsesMadeOnDifferentThreads) {
  struct TCase {
    const char* Name;
    bool WorkerFirst;  // the worker's uses of tiles 0 and 1 come before the main thread's
  };
  for (const TCase& c : {TCase{"worker first", true}, TCase{"worker last", false}}) {
    SCOPED_TRACE(c.Name);
    TTestEngine engine(16 * MiB);
    // One tile less than the usable 8 MiB, as in the test of the single-thread order.
    TZTKTileManager manager(64 * 511, 64, TZTKColorFormat::RGBA8);
    WriteAll(manager, 0);
    const auto touchFirstTwo = [&] {
      std::thread worker([&] {
        for (int32_t n = 0; n < 2; ++n) {
          const TZTKTileLock touch(manager, n, {TZTKGetTileOption::Read});
        }
      });
      worker.join();
    };
    if (c.WorkerFirst) {
      touchFirstTwo();
    }
    for (int32_t n = 2; n < manager.NrTiles(); ++n) {
      const TZTKTileLock touch(manager, n, {TZTKGetTileOption::Read});
    }
    if (!c.WorkerFirst) {
      touchFirstTwo();
    }
    TZTKTileManager more(64, 64, TZTKColorFormat::RGBA8);
    WriteAll(more, 0);  // evicts the two least recently used tiles
    const int32_t victim = c.WorkerFirst ? 0 : 2;
    for (int32_t n = 0; n < 5; ++n) {
      EXPECT_EQ(manager.GetTile(n, {})->Data == nullptr, n == victim || n == victim + 1) << "tile " << n;
    }
    EXPECT_EQ(InMemory(manager), 509);
  }
}

TEST(ZTKTileCache, AnUnchangedTileKeepsItsSlotAndIsNotWrittenAgain) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 32, 64 * 32, TZTKColorFormat::RGBA8);
  WriteAll(manager, 3);
  EXPECT_TRUE(AllRead(manager, 3));  // reads the last tiles back from swap
  pZTKTile tile = manager.GetTile(1023, {});
  ASSERT_NE(tile->Data, nullptr);
  ASSERT_FALSE(tile->Has(TZTKTileFlag::Dirty));
  ASSERT_NE(tile->SwapIndex.SwapFile, 0);
  // Change the copy on disk behind the cache's back: an eviction that wrote the tile again
  // would restore it.
  QFile file(engine.Cache().Swap().File(4, tile->SwapIndex.SwapFile).FileName);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.seek(int64_t(tile->SwapIndex.SwapPos) * 16384);
  file.write(QByteArray(16384, char(0x5A)));
  file.close();
  engine.Cache().MakeRoom(engine.Cache().MaxUseableSize());
  ASSERT_EQ(tile->Data, nullptr);
  const TZTKTileLock lock(manager, 1023, {TZTKGetTileOption::Read});
  EXPECT_EQ(lock.Tile()->Data[0], 0x5A);
  EXPECT_EQ(lock.Tile()->Data[16383], 0x5A);
  EXPECT_EQ(engine.Cache().Swap().Available(), int64_t(68719476736) - 1024 * 16384);
}

TEST(ZTKTileCache, EvictionNeverTouchesALockedTileAndTheFailedLockIsRolledBack) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 27, 64 * 19, TZTKColorFormat::RGBA8);
  std::vector<pZTKTile> held;
  for (int32_t n = 0; n < 512; ++n) {
    held.push_back(manager.GetTile(n, {TZTKGetTileOption::Write}));
  }
  pZTKTile last = manager.GetTile(512, {});
  EXPECT_EQ(ErrorOf([&] { manager.GetTile(512, {TZTKGetTileOption::Read}); }),
            "TZTKTileCache.LockTile: No more room in cache for tile!");
  EXPECT_EQ(last->RefCount(), 0u);
  EXPECT_EQ(last->Data, nullptr);
  for (pZTKTile tile : held) {
    EXPECT_NE(tile->Data, nullptr);
    manager.ReleaseTile(tile);
  }
  const TZTKTileLock lock(manager, 512, {TZTKGetTileOption::Read});  // room again
  EXPECT_NE(lock.Tile()->Data, nullptr);
}

TEST(ZTKTileCache, AFailedLockOfATileNobodyElseHoldsDestroysIt) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 512, 64, TZTKColorFormat::RGBA8);
  std::vector<pZTKTile> held;
  for (int32_t n = 0; n < 512; ++n) {
    held.push_back(manager.GetTile(n, {TZTKGetTileOption::Read}));
  }
  pZTKTile floating = engine.Cache().NewTile(64, 64, 4);
  EXPECT_THROW(engine.Cache().LockTile(floating), EZTKAssertionFailed);
  EXPECT_EQ(engine.Cache().TileCount(), 512u);
  for (pZTKTile tile : held) {
    manager.ReleaseTile(tile);
  }
}

TEST(ZTKTileCache, MakeRoomReturnsAtOnceWhileAnotherThreadEvicts) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 511, 64, TZTKColorFormat::RGBA8);
  WriteAll(manager, 0);
  engine.Cache().GlobalLock().Lock();
  engine.Cache().MakeRoom(4 * MiB);
  engine.Cache().GlobalLock().Unlock();
  EXPECT_EQ(InMemory(manager), 511);
  engine.Cache().MakeRoom(4 * MiB);
  EXPECT_GT(engine.Manager().Allocator()->Available(4), 4 * MiB);
  EXPECT_LE(engine.Manager().Allocator()->Available(4), 4 * MiB + 16384);
}

TEST(ZTKTileCacheThreads, ATileIsDestroyedOnlyUnderTheGlobalLock) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  pZTKTile tile = cache.NewTile(64, 64, 4);
  cache.LockTile(tile);
  cache.GlobalLock().Lock();
  std::atomic<bool> done{false};
  std::thread unlocker([&] {
    cache.UnLockTile(tile);
    done = true;
  });
  while (cache.GlobalLock().Waiting() == 0) {
    std::this_thread::yield();
  }
  EXPECT_FALSE(done);
  EXPECT_EQ(cache.TileCount(), 1u);  // an eviction pass would still find it intact
  cache.GlobalLock().Unlock();
  unlocker.join();
  EXPECT_EQ(cache.TileCount(), 0u);
}

// Threads make, fill and destroy tiles at once: the record memory that one thread gives back
// another takes up again, each record whole and as new, and when all are done nothing is
// counted any more.
TEST(ZTKTileCacheThreads, RecordsGivenBackAreTakenUpAgainOnOtherThreads) {
  TTestEngine engine(64 * MiB);
  TZTKTileCache& cache = engine.Cache();
  constexpr int Threads = 4, Rounds = 300;
  std::atomic<int> faults{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t)
    threads.emplace_back([&cache, &faults, t] {
      for (int round = 0; round < Rounds; ++round) {
        pZTKTile tiles[3];
        for (pZTKTile& tile : tiles) {
          tile = cache.NewTile(64, 64, 4);
          if (tile->Data != nullptr || !tile->Flags().IsEmpty() || tile->RefCount() != 0) ++faults;
          cache.LockTile(tile);
          std::memset(tile->Data, t * 16 + round % 16, tile->Size);
        }
        for (pZTKTile tile : tiles) {
          if (tile->Data[tile->Size - 1] != uint8_t(t * 16 + round % 16)) ++faults;
          cache.UnLockTile(tile);
        }
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(faults.load(), 0);
  EXPECT_EQ(cache.TileCount(), 0u);
  EXPECT_EQ(cache.LockedMemory(), TZTKTileCache::StaticLockedMemory);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// The last holder of a changed tile has let it go and waits for the global lock to destroy
// it, when an eviction pass comes first: counting it again for its swap write, the pass would
// destroy it too.
TEST(ZTKTileCache, EvictionLeavesATileNobodyHoldsToItsLastHolder) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  pZTKTile tile = cache.NewTile(64, 64, 4);
  cache.LockTile(tile);
  tile->Include(TZTKTileFlag::Valid);
  tile->Include(TZTKTileFlag::Dirty);
  ASSERT_TRUE(tile->ReleaseRef());  // the first half of the last unlock
  cache.MakeRoom(engine.Manager().Allocator()->MaxSize());
  EXPECT_NE(tile->Data, nullptr);
  EXPECT_EQ(tile->RefCount(), 0u);
  EXPECT_EQ(cache.Swap().FileCount(4), 0);
  {
    TZTKSpinLockGuard guard(cache.GlobalLock());
    cache.ReleaseTile(tile);  // the second half
  }
  EXPECT_EQ(cache.TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

TEST(ZTKTile, ACountIsAddedOnlyWhileSomebodyHoldsTheTile) {
  TZTKTile tile(64, 64, 4);
  EXPECT_FALSE(tile.TryAddRef());
  EXPECT_EQ(tile.RefCount(), 0u);
  tile.AddShare();
  EXPECT_TRUE(tile.TryAddRef());
  EXPECT_EQ(tile.RefCount(), 1u);
  EXPECT_EQ(tile.ShareCount(), 1u);
  EXPECT_FALSE(tile.ReleaseShare());
  EXPECT_TRUE(tile.ReleaseRef());
  EXPECT_FALSE(tile.TryAddRef());
}

// The resident mark shares the word of the counts but is no count: the counts read the same
// with and without it, and it goes only together with a look at the locks.
TEST(ZTKTile, TheResidentMarkLeavesTheCountsAloneAndIsTakenOnlyFromAnUnlockedTile) {
  TZTKTile tile(64, 64, 4);
  tile.AddShare();
  tile.MarkResident();
  EXPECT_TRUE(tile.Resident());
  EXPECT_EQ(tile.RefCount(), 0u);
  EXPECT_EQ(tile.ShareCount(), 1u);
  EXPECT_TRUE(tile.TryAddRef());
  EXPECT_EQ(tile.RefCount(), 1u);
  EXPECT_FALSE(tile.TryUnmarkUnlocked());
  EXPECT_TRUE(tile.Resident());
  EXPECT_FALSE(tile.ReleaseShare());  // still locked
  EXPECT_EQ(tile.Unmark(), 1u);
  EXPECT_FALSE(tile.Resident());
  tile.MarkResident();
  EXPECT_TRUE(tile.ReleaseRef());  // the last hold, mark or no mark
  EXPECT_FALSE(tile.TryAddRef());  // the mark keeps nobody's tile alive
  EXPECT_EQ(tile.ShareCount(), 0u);
  EXPECT_TRUE(tile.TryUnmarkUnlocked());
  EXPECT_FALSE(tile.Resident());
}

// A tile in memory and current is locked without its lock: eviction and invalidation must
// never drop the pixels of a tile somebody holds, and both take the mark away, so that the
// next lock goes the long way and loads or fills the tile again.
TEST(ZTKTileCache, ATileInMemoryKeepsItsPixelsWhileHeldAndIsLoadedAgainOnceDropped) {
  TTestEngine engine(16 * MiB);
  TCountingManager pixels(64 * 2, 64);
  WriteAll(pixels.Manager, 3);
  pZTKTile tile = pixels.Manager.GetTile(0, {});
  const int64_t everything = engine.Manager().Allocator()->MaxSize();
  {
    const TZTKTileLock first(pixels.Manager, 0, {TZTKGetTileOption::Read});
    EXPECT_TRUE(tile->Resident());
    const uint8_t* data = tile->Data;
    engine.Cache().MakeRoom(everything);
    EXPECT_EQ(tile->Data, data);
    EXPECT_TRUE(tile->Resident());
    const TZTKTileLock second(pixels.Manager, 0, {TZTKGetTileOption::Read});
    EXPECT_EQ(tile->RefCount(), 2u);
    EXPECT_TRUE(HasPattern(tile, 3));
  }
  engine.Cache().MakeRoom(everything);
  EXPECT_EQ(tile->Data, nullptr);
  EXPECT_FALSE(tile->Resident());
  const int validations = pixels.Validations;
  {
    const TZTKTileLock back(pixels.Manager, 0, {TZTKGetTileOption::Read});
    EXPECT_TRUE(HasPattern(tile, 3));
    EXPECT_TRUE(tile->Resident());
    pixels.Manager.InvalidateTile(0);
    EXPECT_NE(tile->Data, nullptr);
    EXPECT_FALSE(tile->Resident());
    EXPECT_FALSE(tile->Has(TZTKTileFlag::Valid));
  }
  EXPECT_EQ(pixels.Validations, validations);
  const TZTKTileLock filled(pixels.Manager, 0, {TZTKGetTileOption::Read});
  EXPECT_EQ(pixels.Validations, validations + 1);
  EXPECT_TRUE(tile->Has(TZTKTileFlag::Valid));
}

TEST(ZTKTileCache, InvalidateDropsThePixelsInMemoryAndOnDisk) {
  TTestEngine engine(16 * MiB);
  TCountingManager pixels(64 * 32, 64 * 32);
  WriteAll(pixels.Manager, 1);
  pZTKTile swapped = pixels.Manager.GetTile(0, {});
  ASSERT_NE(swapped->SwapIndex.SwapFile, 0);
  ASSERT_EQ(swapped->Data, nullptr);
  const int64_t available = engine.Cache().Swap().Available();
  engine.Cache().InvalidateTile(swapped);
  EXPECT_EQ(swapped->SwapIndex, TZTKTileSwapIndex{});
  EXPECT_FALSE(swapped->Has(TZTKTileFlag::Valid));
  EXPECT_EQ(engine.Cache().Swap().Available(), available + 16384);
  const int before = pixels.Validations;
  const TZTKTileLock lock(pixels.Manager, 0, {TZTKGetTileOption::Read});
  EXPECT_EQ(pixels.Validations, before + 1);
}

TEST(ZTKTileCache, AWorkingSetOfFourTimesTheBudgetReadsBackIntact) {
  TTestEngine engine(16 * MiB);
  {
    TZTKTileManager manager(64 * 64, 64 * 64, TZTKColorFormat::RGBA8);  // 4096 tiles, 64 MiB
    for (int32_t n = 0; n < manager.NrTiles(); ++n) {
      const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Write});
      FillNoise(lock.Tile(), uint32_t(n));
    }
    int wrong = 0;
    for (int32_t n = manager.NrTiles() - 1; n >= 0; --n) {  // newest first, then the swapped
      const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Read});
      wrong += HasNoise(lock.Tile(), uint32_t(n)) ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(engine.Manager().Allocator()->Allocated(), engine.Cache().MaxUseableSize());
    EXPECT_EQ(engine.SwapFiles(), QStringList{"ZTK-1.tmp"});
  }
  engine.ShutDown();
  EXPECT_TRUE(engine.SwapFiles().isEmpty());
}

// TZTKTileCache - Failures lose no tile
// =============================================================================

TEST(ZTKTileCache, AFailedReadBackKeepsTheTileOnDiskForTheNextLock) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 32, 64 * 32, TZTKColorFormat::RGBA8);
  WriteAll(manager, 11);
  pZTKTile tile = manager.GetTile(0, {});
  ASSERT_EQ(tile->Data, nullptr);
  const QString file = engine.Cache().Swap().File(4, 1).FileName;
  QFile copy(file);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray saved = copy.readAll();
  copy.close();
  ASSERT_TRUE(QFile::resize(file, 0));
  EXPECT_EQ(ErrorOf([&] { manager.GetTile(0, {TZTKGetTileOption::Read}); }),
            QStringLiteral("Cannot read the swap file \"%1\": it ends too early").arg(file));
  EXPECT_EQ(tile->Data, nullptr);
  EXPECT_EQ(tile->RefCount(), 0u);
  EXPECT_TRUE(tile->Has(TZTKTileFlag::Valid));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(saved);
  copy.close();
  EXPECT_TRUE(AllRead(manager, 11));
}

TEST(ZTKTileCache, AnUnwritableSwapFolderLosesNoTile) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 511, 64, TZTKColorFormat::RGBA8);
  WriteAll(manager, 5);
  ASSERT_TRUE(QDir().rmdir(engine.SwapFolder()));
  TZTKTileManager more(64, 64, TZTKColorFormat::RGBA8);
  QString error;
  EXPECT_EQ(WriteAll(more, 0, &error), 0);
  EXPECT_EQ(error, QStringLiteral("Cannot create the swap file \"%1/ZTK-1.tmp\": No such file or directory")
                       .arg(engine.SwapFolder()));
  EXPECT_EQ(InMemory(manager), 511);
  ZTKEnsurePrivateFolder(engine.SwapFolder());
  EXPECT_TRUE(AllRead(manager, 5));
  WriteAll(more, 0);
}

TEST(ZTKTileCache, AFullDiskLosesNoTile) {
  TTestEngine engine(16 * MiB);
  TZTKTileManager manager(64 * 32, 64 * 32, TZTKColorFormat::RGBA8);
  QString error;
  int32_t written = 0;
  {
    const TFileSizeLimit limit(100 * 16384);  // room for 100 tiles on disk
    written = WriteAll(manager, 21, &error);
  }
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write the swap file"))) << error.toStdString();
  EXPECT_GT(written, 511);
  EXPECT_LT(written, 1024);
  EXPECT_TRUE(AllRead(manager, 21, written));
}
