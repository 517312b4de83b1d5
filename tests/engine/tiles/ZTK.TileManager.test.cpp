#include "engine/tiles/ZTK.TileManager.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/ZTK.ThreadPool.h"

#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <span>
#include <thread>
#include <vector>

namespace {

constexpr TZTKGetTileOptions Read{TZTKGetTileOption::Read};
constexpr TZTKGetTileOptions Write{TZTKGetTileOption::Write};

// Fills new tiles of a Gray8 manager with fill, and counts the fills.
struct TFilledManager {
  TFilledManager(int32_t width, int32_t height, uint8_t fill) : Manager(width, height, TZTKColorFormat::Gray8) {
    Manager.SetUserData(&Fills);
    Manager.SetOnValidateTile([fill](TZTKTileManager&, pZTKTile tile, void* userData) {
      EXPECT_TRUE(tile->Has(TZTKTileFlag::Validating));
      ++*static_cast<int*>(userData);
      std::fill(tile->Data, tile->Data + tile->Size, fill);
    });
  }
  TZTKTileManager Manager;
  int Fills = 0;
};

uint8_t FirstByte(TZTKTileManager& manager, int32_t tileNum) {
  const TZTKTileLock lock(manager, tileNum, Read);
  return lock.Tile()->Data[0];
}

void SetFirstByte(TZTKTileManager& manager, int32_t tileNum, uint8_t value) {
  const TZTKTileLock lock(manager, tileNum, Write);
  lock.Tile()->Data[0] = value;
}

}  // namespace

// TZTKTileManager - Geometry
// =============================================================================

TEST(ZTKTileManager, EdgeTilesAreCutToTheImage) {
  TTestEngine engine;
  TZTKTileManager manager(100, 70, TZTKColorFormat::RGBA16);
  EXPECT_EQ(manager.NrTileCols(), 2);
  EXPECT_EQ(manager.NrTileRows(), 2);
  EXPECT_EQ(manager.NrTiles(), 4);
  EXPECT_EQ(manager.Bpp(), 8);
  struct TCase {
    int32_t slot, width, height;
  } const cases[] = {{0, 64, 64}, {1, 36, 64}, {2, 64, 6}, {3, 36, 6}};
  for (const TCase& c : cases) {
    pZTKTile tile = manager.GetTile(c.slot, {});
    EXPECT_EQ(tile->Width, c.width) << c.slot;
    EXPECT_EQ(tile->Height, c.height) << c.slot;
    EXPECT_EQ(tile->Bpp, 8);
    EXPECT_EQ(tile->ShareCount(), 1u);
    EXPECT_FALSE(tile->Has(TZTKTileFlag::Valid));
    EXPECT_EQ(tile->Data, nullptr);
  }
  EXPECT_EQ(manager.GetTileNum(99, 69), 3);
  int32_t x = 0, y = 0;
  manager.GetTileCoordinates(manager.GetTile(99, 69, {}), x, y);
  EXPECT_EQ(99 - x, 35);
  EXPECT_EQ(69 - y, 5);
  int32_t col = 0, row = 0;
  manager.GetTileColRow(manager.GetTile(3, {}), col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(manager.FindTile(manager.GetTile(2, {})), 2);
}

TEST(ZTKTileManager, PositionsOutsideTheImageHaveNoTile) {
  TTestEngine engine;
  TZTKTileManager manager(100, 70, TZTKColorFormat::Gray8);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {100, 0}, {0, 70}}) {
    EXPECT_EQ(manager.GetTileNum(x, y), -1);
    EXPECT_EQ(manager.GetTile(x, y, Read), nullptr);
  }
  EXPECT_EQ(manager.GetTile(4, Read), nullptr);
  EXPECT_EQ(manager.GetTile(-1, Read), nullptr);
  EXPECT_EQ(manager.GetTileAt(2, 0, Read), nullptr);
  EXPECT_EQ(manager.GetTileAt(1, 1, {}), manager.GetTile(3, {}));
}

TEST(ZTKTileManager, AnEmptyManagerHasNoTiles) {
  TTestEngine engine;
  TZTKTileManager manager(0, 0, TZTKColorFormat::None);
  EXPECT_EQ(manager.NrTiles(), 0);
  EXPECT_EQ(manager.GetTile(0, Read), nullptr);
  EXPECT_EQ(manager.GetTile(0, 0, Write), nullptr);
  EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory);
}

TEST(ZTKTileManager, RefusesSizesBeyondItsCoordinates) {
  TTestEngine engine;
  EXPECT_EQ(ErrorOf([] { TZTKTileManager(32769, 1, TZTKColorFormat::Gray8); }), "Invalid tile manager size 32769 x 1");
  EXPECT_EQ(ErrorOf([] { TZTKTileManager(1, 32769, TZTKColorFormat::Gray8); }), "Invalid tile manager size 1 x 32769");
  EXPECT_EQ(ErrorOf([] { TZTKTileManager(-1, 5, TZTKColorFormat::Gray8); }), "Invalid tile manager size -1 x 5");
  EXPECT_EQ(ErrorOf([] { TZTKTileManager(5, 5, TZTKColorFormat::None); }), "A tile manager with pixels needs a colour format");
  TZTKTileManager widest(32768, 1, TZTKColorFormat::Gray8);
  EXPECT_EQ(widest.NrTiles(), 512);
  EXPECT_EQ(engine.Cache().TileCount(), 512u);
}

TEST(ZTKTileManager, NeedsAnInitialisedMemoryManager) {
  EXPECT_EQ(ErrorOf([] { TZTKTileManager(1, 1, TZTKColorFormat::Gray8); }), "The ZTK memory manager is not initialised");
}

TEST(ZTKTileManager, SlotsAreChargedAsLockedMemoryAndGivenBack) {
  TTestEngine engine;
  {
    TZTKTileManager manager(100, 70, TZTKColorFormat::Gray8);
    EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory + 4 * 8 + 4 * 64);
  }
  EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory);
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
}

// TZTKTileManager - Locking and validation
// =============================================================================

TEST(ZTKTileManager, GetTileWithoutAccessDoesNotLock) {
  TTestEngine engine;
  TZTKTileManager manager(64, 64, TZTKColorFormat::Gray8);
  pZTKTile tile = manager.GetTile(0, {});
  EXPECT_EQ(tile->RefCount(), 0u);
  EXPECT_EQ(tile->Data, nullptr);
  EXPECT_EQ(manager.GetTile(0, Read), tile);
  EXPECT_EQ(tile->RefCount(), 1u);
  EXPECT_FALSE(tile->Has(TZTKTileFlag::Dirty));
  manager.ReleaseTile(0);
  EXPECT_EQ(tile->RefCount(), 0u);
}

// A run read in one go gets what one GetTile each would: the slot's tile locked once and
// filled once, nullptr outside the grid and for an empty slot; tiles swapped out come back.
TEST(ZTKTileManager, TilesReadTogetherAreLockedAndFilledAsOneByOne) {
  TTestEngine engine(4 * MiB);
  TFilledManager filled(64 * 8, 64 * 2, 5);  // 16 tiles
  filled.Manager.DetachTile(6);
  const std::array<int32_t, 8> tileNums{3, -1, 6, 15, 16, 0, 9, 3};
  std::array<pZTKTile, 8> tiles{};
  filled.Manager.GetTilesToRead(tileNums, tiles);
  for (std::size_t i = 0; i < tileNums.size(); ++i) {
    SCOPED_TRACE(i);
    if (tileNums[i] < 0 || tileNums[i] >= 16 || tileNums[i] == 6) {
      EXPECT_EQ(tiles[i], nullptr);
      continue;
    }
    ASSERT_EQ(tiles[i], filled.Manager.GetTile(tileNums[i], {}));
    EXPECT_TRUE(tiles[i]->Has(TZTKTileFlag::Valid));
    EXPECT_FALSE(tiles[i]->Has(TZTKTileFlag::Dirty));
    EXPECT_EQ(tiles[i]->Data[0], 5);
  }
  EXPECT_EQ(tiles[0]->RefCount(), 2u);  // slot 3 twice
  EXPECT_EQ(tiles[3]->RefCount(), 1u);
  EXPECT_EQ(filled.Fills, 4);
  for (pZTKTile tile : tiles) {
    filled.Manager.ReleaseTile(tile);
  }
  for (int32_t n : {0, 3, 9, 15}) {
    EXPECT_EQ(filled.Manager.GetTile(n, {})->RefCount(), 0u) << n;
  }
  // Every tile written and swapped out by a working set four times the budget, then read back
  // in runs.
  TZTKTileManager big(64 * 32, 64 * 32, TZTKColorFormat::RGBA8);  // 16 MiB
  for (int32_t n = 0; n < big.NrTiles(); ++n) {
    const TZTKTileLock lock(big, n, Write);
    std::memset(lock.Tile()->Data, n & 0xff, lock.Tile()->Size);
  }
  for (int32_t first = 0; first < big.NrTiles(); first += 8) {
    std::array<int32_t, 8> run{};
    std::iota(run.begin(), run.end(), first);
    big.GetTilesToRead(run, tiles);
    for (std::size_t i = 0; i < run.size(); ++i) {
      EXPECT_EQ(tiles[i]->Data[tiles[i]->Size - 1], run[i] & 0xff) << run[i];
      big.ReleaseTile(tiles[i]);
    }
  }
}

// A fill that raises in the middle of a run leaves no tile of the run locked, also those
// locked before it and those not yet loaded.
TEST(ZTKTileManager, ARunOfTilesWhoseFillRaisesLeavesNoneLocked) {
  TTestEngine engine;
  TZTKTileManager manager(64 * 8, 64, TZTKColorFormat::Gray8);
  manager.SetOnValidateTile([](TZTKTileManager& owner, pZTKTile tile, void*) {
    if (owner.FindTile(tile) == 4) {
      throw EVelmiraError("no pixels");
    }
  });
  for (int32_t n : {1, 2}) {
    const TZTKTileLock lock(manager, n, Read);  // current already
  }
  const std::array<int32_t, 6> tileNums{1, 2, 3, 4, 5, 6};
  std::array<pZTKTile, 6> tiles{};
  EXPECT_EQ(ErrorOf([&] { manager.GetTilesToRead(tileNums, tiles); }), "no pixels");
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    EXPECT_EQ(manager.GetTile(n, {})->RefCount(), 0u) << n;
  }
  EXPECT_FALSE(manager.GetTile(4, {})->Has(TZTKTileFlag::Valid));
}

TEST(ZTKTileManager, WritingAnUnsharedTileKeepsItAndMarksItDirty) {
  TTestEngine engine;
  TZTKTileManager manager(64, 64, TZTKColorFormat::Gray8);
  pZTKTile tile = manager.GetTile(0, {});
  EXPECT_EQ(manager.GetTile(0, Write), tile);
  EXPECT_TRUE(tile->Has(TZTKTileFlag::Dirty));
  manager.ReleaseTile(tile);
}

TEST(ZTKTileManager, ANewTileIsFilledOnceByTheCallbackOnFirstLock) {
  TTestEngine engine;
  TFilledManager filled(100, 70, 9);
  EXPECT_EQ(FirstByte(filled.Manager, 3), 9);
  EXPECT_EQ(FirstByte(filled.Manager, 3), 9);
  EXPECT_EQ(filled.Fills, 1);
  pZTKTile tile = filled.Manager.GetTile(3, {});
  EXPECT_TRUE(tile->Has(TZTKTileFlag::Valid));
  EXPECT_FALSE(tile->Has(TZTKTileFlag::Validating));
}

TEST(ZTKTileManager, ValidateFillsOnlyTilesThatAreNotCurrent) {
  TTestEngine engine;
  TFilledManager filled(200, 70, 1);  // 4 x 2 tiles
  EXPECT_FALSE(filled.Manager.ValidatePixel(-1, 0));
  EXPECT_TRUE(filled.Manager.ValidatePixel(70, 10));
  EXPECT_FALSE(filled.Manager.ValidatePixel(127, 63));  // same tile, now current
  EXPECT_TRUE(filled.Manager.Validate(60, 0, 10, 70));   // slots 0, 4 and 5 are new
  EXPECT_EQ(filled.Fills, 4);
  EXPECT_TRUE(filled.Manager.Validate(0, 0, 130, 70));  // slots 0, 1, 2, 4, 5, 6; 2 and 6 are new
  EXPECT_EQ(filled.Fills, 6);
  EXPECT_FALSE(filled.Manager.Validate(0, 0, 130, 70));
  EXPECT_EQ(filled.Fills, 6);
}

TEST(ZTKTileManagerThreads, AFailingCallbackLeavesTheTileToBeFilledAgain) {
  TTestEngine engine;
  TZTKTileManager manager(64, 64, TZTKColorFormat::Gray8);
  bool fail = true;
  manager.SetOnValidateTile([&fail](TZTKTileManager&, pZTKTile tile, void*) {
    if (fail) {
      throw EVelmiraError("cannot fill");
    }
    std::fill(tile->Data, tile->Data + tile->Size, uint8_t(3));
  });
  EXPECT_EQ(ErrorOf([&] { manager.GetTile(0, Write); }), "cannot fill");
  pZTKTile tile = manager.GetTile(0, {});
  EXPECT_EQ(tile->RefCount(), 0u);
  EXPECT_EQ(tile->Flags(), TZTKTileFlags{});
  // The half-filled pixels are dropped, never swapped out to be read back as current.
  engine.Cache().MakeRoom(engine.Cache().MaxSize());
  EXPECT_EQ(tile->Data, nullptr);
  EXPECT_EQ(tile->SwapIndex.SwapFile, 0);
  fail = false;
  EXPECT_EQ(FirstByte(manager, 0), 3);
}

// TZTKTileManager - Filling tiles on several threads
// =============================================================================

namespace {

// Runs body(i) on count threads at once and waits for them all.
template <class Body>
void OnThreads(int count, Body body) {
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&, i] {
      while (!go) {
        std::this_thread::yield();
      }
      body(i);
    });
  }
  go = true;
  for (std::thread& thread : threads) {
    thread.join();
  }
}

}  // namespace

TEST(ZTKTileManagerThreads, DistinctTilesAreFilledInParallel) {
  // Every fill waits until all fills have started: fills run one after the other would time
  // out instead (and the test fail rather than hang).
  constexpr int Count = 4;
  TTestEngine engine;
  TZTKTileManager manager(64 * Count, 64, TZTKColorFormat::Gray8);
  std::atomic<int> started{0};
  std::atomic<bool> timedOut{false};
  manager.SetOnValidateTile([&](TZTKTileManager&, pZTKTile tile, void*) {
    ++started;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (started < Count && !timedOut) {
      if (std::chrono::steady_clock::now() > deadline) {
        timedOut = true;
      }
      std::this_thread::yield();
    }
    std::memset(tile->Data, 8, tile->Size);
  });
  OnThreads(Count, [&](int n) { EXPECT_EQ(FirstByte(manager, n), 8); });
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(started, Count);
}

TEST(ZTKTileManagerThreads, ThreadsAskingForOneTileSeeItFilledOnce) {
  TTestEngine engine;
  TZTKTileManager manager(64, 64, TZTKColorFormat::Gray8);
  std::atomic<int> fills{0};
  manager.SetOnValidateTile([&](TZTKTileManager&, pZTKTile tile, void*) {
    ++fills;
    std::memset(tile->Data, 1, tile->Size);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the others arrive meanwhile
    std::memset(tile->Data, 2, tile->Size);
  });
  OnThreads(8, [&](int) {
    const TZTKTileLock lock(manager, 0, Read);
    EXPECT_EQ(lock.Tile()->Data[0], 2);
    EXPECT_EQ(lock.Tile()->Data[lock.Tile()->Size - 1], 2);
  });
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(manager.GetTile(0, {})->Flags(), TZTKTileFlags{TZTKTileFlag::Valid});
}

TEST(ZTKTileManagerThreads, AFillThatRaisesWakesTheWaitersAndOneOfThemFillsTheTile) {
  TTestEngine engine;
  TZTKTileManager manager(64, 64, TZTKColorFormat::Gray8);
  std::atomic<int> calls{0};
  manager.SetOnValidateTile([&](TZTKTileManager&, pZTKTile tile, void*) {
    if (calls++ == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      throw EVelmiraError("cannot fill");
    }
    std::memset(tile->Data, 4, tile->Size);
  });
  std::atomic<int> errors{0};
  OnThreads(8, [&](int) {
    try {
      EXPECT_EQ(FirstByte(manager, 0), 4);
    } catch (const EVelmiraError& e) {
      EXPECT_EQ(e.Message(), "cannot fill");
      ++errors;
    }
  });
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(calls, 2);
  pZTKTile tile = manager.GetTile(0, {});
  EXPECT_EQ(tile->RefCount(), 0u);
  EXPECT_EQ(tile->Flags(), TZTKTileFlags{TZTKTileFlag::Valid});
}

TEST(ZTKTileManagerThreads, PoolWorkersWaitingForATileThatIsFilledByAParallelLoopSeeOneFill) {
  // Every tile of readers is filled from the one tile of source, whose fill runs a parallel
  // loop of its own: pool workers wait for it inside their isolated loop, and the worker that
  // fills it waits for its inner loop.
  TTestEngine engine;
  TZTKTileManager source(64, 64, TZTKColorFormat::Gray8);
  std::atomic<int> sourceFills{0};
  source.SetOnValidateTile([&](TZTKTileManager&, pZTKTile tile, void*) {
    ++sourceFills;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    TZTKParallel::ForEachClipMT({0, 0, tile->Width, tile->Height}, {tile->Width, 8}, [tile](const TRect& clip) {
      std::memset(tile->Data + clip.Top * tile->Width, clip.Top + 1, std::size_t(clip.Height()) * tile->Width);
    });
  });
  TZTKTileManager readers(64 * 32, 64, TZTKColorFormat::Gray8);
  readers.SetOnValidateTile([&](TZTKTileManager&, pZTKTile tile, void*) {
    const TZTKTileLock lock(source, 0, Read);
    std::memcpy(tile->Data, lock.Tile()->Data, tile->Size);
  });
  std::atomic<int> checked{0};
  TZTKParallel::ForEachTileMT(readers, Read, [&](pZTKTile tile) {
    if (tile->Data[0] == 1 && tile->Data[tile->Size - 1] == 57) {
      ++checked;
    }
  });
  EXPECT_EQ(checked, readers.NrTiles());
  EXPECT_EQ(sourceFills, 1);
}

// A manager freed while another thread fills one of its tiles through it (the tile is shared,
// and this manager its first owner): the slots before that tile, a whole run of them and part
// of the next, are freed at once, the tile's slot stays while its fill looks it up, and the
// rest follows once the fill has ended.
TEST(ZTKTileManagerThreads, FreeingAManagerStopsAtTheTileItFillsUntilTheFillEnds) {
  TTestEngine engine;
  constexpr int32_t Slot = 100;
  TZTKTileManager copy(1024, 640, TZTKColorFormat::RGBA8, TZTKTileSlots::Empty);
  auto source = std::make_unique<TZTKTileManager>(1024, 640, TZTKColorFormat::RGBA8);
  const int32_t tiles = source->NrTiles();
  ASSERT_GT(Slot, 64);
  const pZTKTile shared = engine.Cache().NewTile(64, 64, 4);
  copy.AttachTile(shared, Slot);
  source->MapTile(Slot, shared);  // in front of the owner links: fills run through source
  engine.Cache().InvalidateTile(shared);
  std::atomic<bool> filling{false};
  std::atomic<bool> release{false};
  std::atomic<int32_t> foundAt{-1};
  source->SetOnValidateTile([&](TZTKTileManager& owner, pZTKTile tile, void*) {
    filling = true;
    while (!release) {
      std::this_thread::yield();
    }
    foundAt = owner.FindTile(tile);
    std::memset(tile->Data, 9, tile->Size);
  });
  std::thread reader([&] { EXPECT_EQ(FirstByte(copy, Slot), 9); });
  while (!filling) {
    std::this_thread::yield();
  }
  std::atomic<bool> freed{false};
  std::thread freer([&] {
    source.reset();
    freed = true;
  });
  // Slots 0 .. Slot - 1 go; the shared tile and the slots after it stay.
  const uint64_t left = uint64_t(tiles - Slot);
  for (int spins = 0; engine.Cache().TileCount() > left && spins < 10'000'000; ++spins) {
    std::this_thread::yield();
  }
  EXPECT_EQ(engine.Cache().TileCount(), left);
  EXPECT_FALSE(freed);
  release = true;
  reader.join();
  freer.join();
  EXPECT_EQ(foundAt, Slot);
  EXPECT_EQ(engine.Cache().TileCount(), 1u);
  EXPECT_EQ(shared->ShareCount(), 1u);
  EXPECT_TRUE(shared->Has(TZTKTileFlag::Valid));
}

// A read lock of a tile in memory is counted in the locking thread's own slots, not in the
// tile: eviction, invalidation and the detach of its last slot still see it, and a lock
// taken on one thread may be given back on another.
TEST(ZTKTileManagerThreads, AReadLockOfATileInMemoryIsSeenByWhoeverDropsItsPixelsOrRecordOnAnyThread) {
  TTestEngine engine;
  TFilledManager filled(128, 64, 9);
  TZTKTileManager& manager = filled.Manager;
  const auto lockInMemory = [&] {
    // The first lock fills the tile, the second finds it in memory and marks it so.
    EXPECT_EQ(FirstByte(manager, 0), 9);
    EXPECT_EQ(FirstByte(manager, 0), 9);
    pZTKTile tile = nullptr;
    std::thread([&] { tile = manager.GetTile(0, Read); }).join();
    EXPECT_EQ(tile->RefCount(), 1u);
    EXPECT_EQ(tile->CountedRefs(), 0u);  // counted in the other thread's slot
    return tile;
  };
  const auto releaseOnAnotherThread = [&](pZTKTile tile) { std::thread([&] { manager.ReleaseTile(tile); }).join(); };

  pZTKTile tile = lockInMemory();
  engine.Cache().MakeRoom(engine.Cache().MaxSize());
  EXPECT_NE(tile->Data, nullptr);
  EXPECT_EQ(tile->RefCount(), 1u);
  manager.ReleaseTile(tile);
  EXPECT_EQ(tile->RefCount(), 0u);
  engine.Cache().MakeRoom(engine.Cache().MaxSize());
  EXPECT_EQ(tile->Data, nullptr);  // evicted once nobody holds it

  tile = lockInMemory();
  manager.InvalidateTile(0);
  EXPECT_NE(tile->Data, nullptr);  // kept for its holder
  EXPECT_FALSE(tile->Has(TZTKTileFlag::Valid));
  releaseOnAnotherThread(tile);
  EXPECT_EQ(tile->RefCount(), 0u);

  tile = lockInMemory();
  const uint64_t tiles = engine.Cache().TileCount();
  manager.DetachTile(0);
  EXPECT_EQ(engine.Cache().TileCount(), tiles);  // still held
  EXPECT_EQ(tile->Data[0], 9);
  EXPECT_EQ(tile->RefCount(), 1u);
  releaseOnAnotherThread(tile);
  EXPECT_EQ(engine.Cache().TileCount(), tiles - 1);
}

// TZTKTileManager - Sharing
// =============================================================================

TEST(ZTKTileManager, WritingASharedTileGivesTheWriterACopy) {
  TTestEngine engine;
  TFilledManager a(64, 64, 0);
  TZTKTileManager b(64, 64, TZTKColorFormat::Gray8);
  SetFirstByte(a.Manager, 0, 42);
  pZTKTile shared = a.Manager.GetTile(0, {});
  b.MapTile(0, shared);
  EXPECT_EQ(b.GetTile(0, {}), shared);
  EXPECT_EQ(shared->ShareCount(), 2u);

  pZTKTile copy = b.GetTile(0, Write);
  EXPECT_NE(copy, shared);
  EXPECT_EQ(copy->Data[0], 42);
  EXPECT_TRUE(copy->Has(TZTKTileFlag::Dirty));
  EXPECT_TRUE(copy->Has(TZTKTileFlag::Valid));
  EXPECT_EQ(copy->ShareCount(), 1u);
  copy->Data[0] = 7;
  b.ReleaseTile(copy);

  EXPECT_EQ(shared->ShareCount(), 1u);
  EXPECT_EQ(shared->RefCount(), 0u);
  EXPECT_EQ(FirstByte(a.Manager, 0), 42);
  EXPECT_EQ(FirstByte(b, 0), 7);
  EXPECT_EQ(engine.Cache().TileCount(), 2u);
}

// A tile to overwrite is new and the writer's alone, cut to its slot, locked for writing and
// current; nothing is copied or filled, and the tile it replaces stays with the managers that
// share it, or goes when nobody does.
TEST(ZTKTileManager, ATileToOverwriteReplacesTheSlotsTileWithoutCopyOrFill) {
  TTestEngine engine;
  TFilledManager source(100, 70, 5);  // 2 x 2 tiles, the last one 36 x 6
  ASSERT_TRUE(source.Manager.FillEverySlot());
  ASSERT_EQ(source.Fills, 4);
  TZTKTileManager copy(TZTKShareSlotsOf{source.Manager});
  const pZTKTile shared = copy.GetTile(3, {});
  const uint64_t changes = copy.PixelChanges();

  const pZTKTile tile = copy.GetTileToOverwrite(3);
  ASSERT_NE(tile, nullptr);
  EXPECT_NE(tile, shared);
  EXPECT_EQ(copy.GetTile(3, {}), tile);
  EXPECT_EQ(tile->Width, 36);
  EXPECT_EQ(tile->Height, 6);
  EXPECT_EQ(tile->Bpp, 1);
  EXPECT_TRUE(tile->Has(TZTKTileFlag::Valid));
  EXPECT_TRUE(tile->Has(TZTKTileFlag::Dirty));
  EXPECT_EQ(tile->RefCount(), 1u);
  EXPECT_EQ(tile->ShareCount(), 1u);
  EXPECT_GT(copy.PixelChanges(), changes);
  std::fill(tile->Data, tile->Data + tile->Size, 9);
  copy.ReleaseTile(tile);
  EXPECT_EQ(tile->RefCount(), 0u);
  EXPECT_EQ(source.Fills, 4);
  EXPECT_EQ(FirstByte(copy, 3), 9);
  EXPECT_EQ(FirstByte(source.Manager, 3), 5);
  EXPECT_EQ(source.Manager.GetTile(3, {}), shared);
  EXPECT_EQ(shared->ShareCount(), 1u);
  EXPECT_EQ(engine.Cache().TileCount(), 5u);

  // The first tile is still shared, and stays with the source; the second time it is the
  // copy's own, and goes.
  copy.ReleaseTile(copy.GetTileToOverwrite(0));
  EXPECT_EQ(engine.Cache().TileCount(), 6u);
  copy.ReleaseTile(copy.GetTileToOverwrite(0));
  EXPECT_EQ(engine.Cache().TileCount(), 6u);
  EXPECT_EQ(copy.GetTileToOverwrite(-1), nullptr);
  EXPECT_EQ(copy.GetTileToOverwrite(4), nullptr);
}

// Several tiles to overwrite at once: each slot inside the grid gets a new tile of its own,
// locked, current and cut to the slot, in one change of the slots; the old tiles stay with the
// managers that share them; a slot outside the grid gets none. The copy of a shared slot
// table gets a table of its own first, and the source keeps every tile.
TEST(ZTKTileManager, TilesToOverwriteReplaceTheirSlotsTogether) {
  TTestEngine engine;
  TFilledManager source(150, 70, 5);  // 3 x 2 tiles, the last column 22 wide, the last row 6 high
  ASSERT_TRUE(source.Manager.FillEverySlot());
  TZTKTileManager copy(TZTKShareSlotsOf{source.Manager});
  std::array<pZTKTile, 6> before{};
  for (int32_t n = 0; n < 6; ++n)
    before[std::size_t(n)] = source.Manager.GetTile(n, {});
  const uint64_t slotChanges = copy.SlotChanges();
  const uint64_t tiles = engine.Cache().TileCount();
  const int64_t allocated = engine.Manager().Allocator()->Allocated();

  const std::array<int32_t, 4> wanted{2, -1, 5, 6};
  std::array<pZTKTile, 4> fresh{};
  copy.GetTilesToOverwrite(wanted, fresh);
  EXPECT_EQ(fresh[1], nullptr);
  EXPECT_EQ(fresh[3], nullptr);
  EXPECT_GT(copy.SlotChanges(), slotChanges);
  EXPECT_FALSE(copy.SlotsShared());
  EXPECT_EQ(engine.Cache().TileCount(), tiles + 2);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), allocated + 22 * 64 + 22 * 6);
  for (const std::size_t i : {std::size_t(0), std::size_t(2)}) {
    const pZTKTile tile = fresh[i];
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(copy.GetTile(wanted[i], {}), tile);
    EXPECT_EQ(tile->Width, 22);
    EXPECT_EQ(tile->Height, i == 0 ? 64 : 6);
    EXPECT_TRUE(tile->Has(TZTKTileFlag::Valid));
    EXPECT_TRUE(tile->Has(TZTKTileFlag::Dirty));
    EXPECT_EQ(tile->RefCount(), 1u);
    EXPECT_EQ(tile->ShareCount(), 1u);
    std::fill(tile->Data, tile->Data + tile->Size, uint8_t(10 + i));
    copy.ReleaseTile(tile);
  }
  EXPECT_EQ(source.Fills, 6);
  EXPECT_EQ(FirstByte(copy, 2), 10);
  EXPECT_EQ(FirstByte(copy, 5), 12);
  for (int32_t n = 0; n < 6; ++n) {
    EXPECT_EQ(source.Manager.GetTile(n, {}), before[std::size_t(n)]) << n;
    EXPECT_EQ(FirstByte(source.Manager, n), 5) << n;
  }
  EXPECT_EQ(copy.GetTile(0, {}), before[0]);

  // Overwritten again, the copy's own tiles go; nothing is made for no slot at all.
  copy.GetTilesToOverwrite(std::span<const int32_t>(wanted.data(), 1), fresh);
  copy.ReleaseTile(fresh[0]);
  EXPECT_EQ(engine.Cache().TileCount(), tiles + 2);
  copy.GetTilesToOverwrite({}, {});
  EXPECT_EQ(engine.Cache().TileCount(), tiles + 2);
}

TEST(ZTKTileManager, WritingASharedTileThatIsNotCurrentFillsItThroughItsFirstOwnerFirst) {
  TTestEngine engine;
  TFilledManager a(64, 64, 6);
  TFilledManager b(64, 64, 9);
  pZTKTile shared = a.Manager.GetTile(0, {});
  b.Manager.MapTile(0, shared);
  EXPECT_EQ(a.Fills, 1);
  shared->Exclude(TZTKTileFlag::Valid);  // as if its pixels had been lost

  // Its first owner link is the newest: b's.
  pZTKTile copy = b.Manager.GetTile(0, Write);
  EXPECT_NE(copy, shared);
  EXPECT_EQ(copy->Data[0], 9);
  EXPECT_EQ(a.Fills, 1);
  EXPECT_EQ(b.Fills, 1);
  EXPECT_TRUE(shared->Has(TZTKTileFlag::Valid));
  EXPECT_EQ(copy->Flags(), (TZTKTileFlags{TZTKTileFlag::Valid, TZTKTileFlag::Dirty}));
  b.Manager.ReleaseTile(copy);
  EXPECT_EQ(shared->RefCount(), 0u);
  EXPECT_EQ(shared->ShareCount(), 1u);
}

TEST(ZTKTileManager, ASharedTileOutlivesTheManagerThatMadeIt) {
  TTestEngine engine;
  TZTKTileManager b(100, 70, TZTKColorFormat::Gray8);
  {
    TFilledManager a(100, 70, 5);
    b.MapTiles(a.Manager, 0, 0, 100, 70, false);
    EXPECT_EQ(a.Fills, 4);  // mapping reads each tile, which fills it
  }
  EXPECT_EQ(engine.Cache().TileCount(), 4u);
  for (int32_t n = 0; n < 4; ++n) {
    EXPECT_EQ(b.GetTile(n, {})->ShareCount(), 1u);
    EXPECT_EQ(FirstByte(b, n), 5);
  }
}

TEST(ZTKTileManager, MapTilesCanTakeOnlyCurrentTiles) {
  TTestEngine engine;
  TFilledManager a(100, 70, 5);
  TZTKTileManager b(100, 70, TZTKColorFormat::Gray8);
  FirstByte(a.Manager, 1);
  b.MapTiles(a.Manager, -10, -10, 1000, 1000, true);
  EXPECT_NE(b.GetTile(0, {}), a.Manager.GetTile(0, {}));
  EXPECT_EQ(b.GetTile(1, {}), a.Manager.GetTile(1, {}));
  EXPECT_EQ(a.Fills, 1);
  b.MapTiles(a.Manager, 64, 64, 100, 70, false);  // only slot 3
  EXPECT_EQ(b.GetTile(3, {}), a.Manager.GetTile(3, {}));
  EXPECT_NE(b.GetTile(2, {}), a.Manager.GetTile(2, {}));
}

TEST(ZTKTileManager, MappingATileOntoItselfKeepsIt) {
  TTestEngine engine;
  TZTKTileManager manager(64, 64, TZTKColorFormat::Gray8);
  pZTKTile tile = manager.GetTile(0, {});
  manager.MapTile(0, tile);
  EXPECT_EQ(manager.GetTile(0, {}), tile);
  EXPECT_EQ(tile->ShareCount(), 1u);
}

TEST(ZTKTileManager, AManagerWithEmptySlotsHasNoTileRecords) {
  TTestEngine engine;
  TZTKTileManager manager(200, 100, TZTKColorFormat::Gray8, TZTKTileSlots::Empty);
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(manager.GetTile(0, {}), nullptr);
  EXPECT_EQ(manager.GetTile(0, Read), nullptr);
  std::array<uint8_t, 4> pixels{7, 7, 7, 7};
  manager.ReadTileData(60, 0, 67, 0, pixels.data(), 8);  // skipped, not raised
  EXPECT_EQ(pixels[0], 7);
}

// Keeping an untouched image aside costs neither pixel memory nor tile records, and brings
// its tiles back as tiles to be filled on demand.
TEST(ZTKTileManager, TilesThatWereNeverFilledAreRecordedAsEmptySlots) {
  TTestEngine engine;
  TFilledManager layer(200, 100, 5);  // 4 x 2 tiles
  SetFirstByte(layer.Manager, 1, 99);
  const uint64_t tiles = engine.Cache().TileCount();
  const int64_t size = engine.Cache().CurrentSize();
  TZTKTileManager record(200, 100, TZTKColorFormat::Gray8, TZTKTileSlots::Empty);
  record.MapFilledTiles(layer.Manager, 0, 0, 200, 100);
  EXPECT_EQ(engine.Cache().TileCount(), tiles);
  EXPECT_EQ(engine.Cache().CurrentSize(), size);
  EXPECT_EQ(layer.Fills, 1);
  EXPECT_EQ(record.GetTile(1, {}), layer.Manager.GetTile(1, {}));
  for (int32_t n : {0, 2, 3, 4, 5, 6, 7}) EXPECT_EQ(record.GetTile(n, {}), nullptr) << n;

  SetFirstByte(layer.Manager, 1, 42);  // copy on write: the record keeps 99
  SetFirstByte(layer.Manager, 2, 43);
  SetFirstByte(layer.Manager, 4, 44);
  const int fills = layer.Fills;
  layer.Manager.MapRecordedTiles(record, 64, 0, 200, 100);  // slot 4 lies outside the area
  EXPECT_EQ(FirstByte(layer.Manager, 1), 99);
  EXPECT_FALSE(layer.Manager.GetTile(2, {})->Has(TZTKTileFlag::Valid));
  EXPECT_EQ(FirstByte(layer.Manager, 2), 5);
  EXPECT_EQ(layer.Fills, fills + 1);
  EXPECT_EQ(FirstByte(layer.Manager, 4), 44);
}

TEST(ZTKTileManager, InvalidatingASharedTileLeavesTheOtherOwnersPixels) {
  TTestEngine engine;
  TFilledManager a(64, 64, 1);
  TFilledManager b(64, 64, 2);
  SetFirstByte(a.Manager, 0, 99);
  b.Manager.MapTile(0, a.Manager.GetTile(0, {}));
  b.Manager.InvalidateTile(0);
  EXPECT_NE(b.Manager.GetTile(0, {}), a.Manager.GetTile(0, {}));
  EXPECT_EQ(FirstByte(a.Manager, 0), 99);
  EXPECT_EQ(FirstByte(b.Manager, 0), 2);
  EXPECT_EQ(b.Fills, 1);
}

TEST(ZTKTileManager, InvalidatingATileSomeoneHoldsLockedKeepsItsPixelsForThem) {
  TTestEngine engine;
  TFilledManager filled(64, 64, 4);
  SetFirstByte(filled.Manager, 0, 50);
  {
    const TZTKTileLock reader(filled.Manager, 0, Read);
    filled.Manager.InvalidateTile(0);
    ASSERT_NE(reader.Tile()->Data, nullptr);  // the reader's pixels stay where they were
    EXPECT_EQ(reader.Tile()->Data[0], 50);
    EXPECT_FALSE(reader.Tile()->Has(TZTKTileFlag::Valid));
  }
  EXPECT_EQ(FirstByte(filled.Manager, 0), 4);  // the next lock fills it again
  EXPECT_EQ(filled.Fills, 2);
}

TEST(ZTKTileManager, InvalidateThrowsAwayThePixelsOfTheRectanglesTiles) {
  TTestEngine engine;
  TFilledManager filled(200, 70, 4);
  for (int32_t n = 0; n < filled.Manager.NrTiles(); ++n) {
    SetFirstByte(filled.Manager, n, 50);
  }
  filled.Manager.Invalidate(70, 60, 60, 5);  // slots 1, 2, 5 and 6
  filled.Manager.InvalidatePixel(-1, 3);
  std::vector<int> firstBytes;
  for (int32_t n = 0; n < filled.Manager.NrTiles(); ++n) {
    firstBytes.push_back(FirstByte(filled.Manager, n));
  }
  EXPECT_EQ(firstBytes, (std::vector<int>{50, 4, 4, 50, 50, 4, 4, 50}));
}

// TZTKTileManager - Rectangles
// =============================================================================

TEST(ZTKTileManager, ReadTileDataCrossesTileBorders) {
  TTestEngine engine;
  TZTKTileManager manager(100, 70, TZTKColorFormat::RGBA8);
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    const TZTKTileLock lock(manager, n, Write);
    for (int i = 0; i < lock.Tile()->Size; i += 4) {
      lock.Tile()->Data[i] = uint8_t(n);
      lock.Tile()->Data[i + 1] = uint8_t(i / 4 % lock.Tile()->Width);  // column inside the tile
    }
  }
  std::vector<uint8_t> row(11 * 4);
  manager.ReadTileData(60, 0, 70, 0, row.data(), int32_t(row.size()));
  for (int p = 0; p < 11; ++p) {
    EXPECT_EQ(row[p * 4], p < 4 ? 0 : 1) << p;
    EXPECT_EQ(row[p * 4 + 1], p < 4 ? 60 + p : p - 4) << p;
  }
}

TEST(ZTKTileManager, WrittenRectanglesReadBackAndSkipPixelsOutsideTheImage) {
  TTestEngine engine;
  TZTKTileManager manager(100, 70, TZTKColorFormat::RGB16);  // 6 bytes a pixel
  constexpr int32_t Stride = 150 * 6 + 10;
  std::vector<uint8_t> source(std::size_t(Stride) * 90);
  std::iota(source.begin(), source.end(), uint8_t(0));
  manager.WriteTileData(-20, -10, 129, 79, source.data(), Stride);  // larger than the image
  std::vector<uint8_t> back(std::size_t(Stride) * 90, 0xEE);
  manager.ReadTileData(-20, -10, 129, 79, back.data(), Stride);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 150; ++x) {
      const bool inside = x >= 20 && x < 120 && y >= 10 && y < 80;
      const std::size_t at = std::size_t(y) * Stride + std::size_t(x) * 6;
      for (int b = 0; b < 6; ++b) {
        ASSERT_EQ(back[at + b], inside ? source[at + b] : 0xEE) << x << ", " << y;
      }
    }
  }
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    EXPECT_EQ(manager.GetTile(n, {})->RefCount(), 0u);
  }
}

TEST(ZTKTileManager, FindingATileOfAnotherManagerFailsItsAssertion) {
  TTestEngine engine;
  TZTKTileManager a(64, 64, TZTKColorFormat::Gray8);
  TZTKTileManager b(64, 64, TZTKColorFormat::Gray8);
  EXPECT_EQ(ErrorOf([&] { b.FindTile(a.GetTile(0, {})); }),
            "ZTKTile_GetOwnerTileNum: Tile is not attached to tile manager!");
}

TEST(ZTKTileManager, DetachingEmptiesTheSlotAndDestroysAnUnheldTile) {
  TTestEngine engine;
  TZTKTileManager manager(128, 64, TZTKColorFormat::Gray8);
  pZTKTile kept = manager.GetTile(1, Read);
  manager.DetachTile(0);
  manager.DetachTile(1);
  EXPECT_EQ(manager.GetTile(0, {}), nullptr);
  EXPECT_EQ(engine.Cache().TileCount(), 1u);  // the locked one lives on
  EXPECT_EQ(kept->ShareCount(), 0u);
  engine.Cache().UnLockTile(kept);
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
}

// TZTKTileManager - Shared slot tables
// =============================================================================

TEST(ZTKTileManager, ACopySharingTheSlotTableMakesNoTileAndNoReference) {
  TTestEngine engine;
  TFilledManager source(200, 100, 5);  // 4 x 2 tiles
  SetFirstByte(source.Manager, 1, 99);
  ASSERT_TRUE(source.Manager.FillEverySlot());
  EXPECT_EQ(source.Fills, 8);
  const uint64_t tiles = engine.Cache().TileCount();
  const int64_t locked = engine.Cache().LockedMemory();

  TZTKTileManager copy(TZTKShareSlotsOf{source.Manager});
  EXPECT_EQ(copy.Width(), 200);
  EXPECT_EQ(copy.Height(), 100);
  EXPECT_EQ(copy.ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_TRUE(copy.SlotsShared());
  EXPECT_TRUE(source.Manager.SlotsShared());
  EXPECT_EQ(engine.Cache().TileCount(), tiles);
  EXPECT_EQ(engine.Cache().LockedMemory(), locked);  // one table, charged once
  for (int32_t n = 0; n < 8; ++n) {
    ASSERT_EQ(copy.GetTile(n, {}), source.Manager.GetTile(n, {})) << n;
    EXPECT_EQ(copy.GetTile(n, {})->ShareCount(), 1u) << n;
    EXPECT_EQ(copy.FindTile(copy.GetTile(n, {})), n);
  }
  EXPECT_EQ(FirstByte(copy, 1), 99);
  EXPECT_EQ(FirstByte(copy, 2), 5);
  EXPECT_EQ(source.Fills, 8);
}

// Whichever side writes first takes a table of its own; the tile it writes is copied, the
// others stay shared tile by tile; and the other side keeps every byte.
TEST(ZTKTileManager, WritingEitherSideOfASharedSlotTableLeavesTheOtherAsItWas) {
  for (const bool writeCopy : {true, false}) {
    SCOPED_TRACE(writeCopy ? "the copy writes" : "the source writes");
    TTestEngine engine;
    TFilledManager source(200, 100, 5);
    ASSERT_TRUE(source.Manager.FillEverySlot());
    TZTKTileManager copy(TZTKShareSlotsOf{source.Manager});
    TZTKTileManager& writer = writeCopy ? copy : source.Manager;
    TZTKTileManager& other = writeCopy ? source.Manager : copy;
    const pZTKTile before = other.GetTile(3, {});
    const uint64_t otherChanges = other.SlotChanges();

    SetFirstByte(writer, 3, 42);
    EXPECT_FALSE(writer.SlotsShared());
    EXPECT_FALSE(other.SlotsShared());
    EXPECT_EQ(FirstByte(writer, 3), 42);
    EXPECT_EQ(FirstByte(other, 3), 5);
    EXPECT_EQ(other.GetTile(3, {}), before);
    EXPECT_EQ(other.SlotChanges(), otherChanges);
    EXPECT_NE(writer.GetTile(3, {}), before);
    EXPECT_EQ(engine.Cache().TileCount(), 9u);
    for (int32_t n : {0, 1, 2, 4, 5, 6, 7}) {
      EXPECT_EQ(writer.GetTile(n, {}), other.GetTile(n, {})) << n;
      EXPECT_EQ(writer.GetTile(n, {})->ShareCount(), 2u) << n;
    }
    SetFirstByte(other, 0, 77);  // now a tile copy on write, as between any two managers
    EXPECT_EQ(FirstByte(writer, 0), 5);
    EXPECT_EQ(FirstByte(other, 0), 77);
    EXPECT_EQ(writer.FindTile(writer.GetTile(3, {})), 3);
    EXPECT_EQ(other.FindTile(other.GetTile(3, {})), 3);
  }
}

TEST(ZTKTileManager, ChangingASlotOrInvalidatingATileOfASharedTableLeavesTheOtherSide) {
  TTestEngine engine;
  TFilledManager source(128, 64, 5);
  ASSERT_TRUE(source.Manager.FillEverySlot());
  TFilledManager other(128, 64, 8);
  {
    TZTKTileManager copy(TZTKShareSlotsOf{source.Manager});
    copy.MapTile(0, other.Manager.GetTile(0, {}));
    EXPECT_FALSE(source.Manager.SlotsShared());
    EXPECT_EQ(FirstByte(source.Manager, 0), 5);
    EXPECT_EQ(FirstByte(copy, 0), 8);
  }
  TZTKTileManager copy(TZTKShareSlotsOf{source.Manager});
  const pZTKTile shared = source.Manager.GetTile(1, {});
  copy.InvalidateTile(1);
  EXPECT_EQ(source.Manager.GetTile(1, {}), shared);
  EXPECT_TRUE(shared->Has(TZTKTileFlag::Valid));
  EXPECT_NE(copy.GetTile(1, {}), shared);
  EXPECT_FALSE(copy.GetTile(1, {})->Has(TZTKTileFlag::Valid));
  TZTKTileManager record(128, 64, TZTKColorFormat::Gray8, TZTKTileSlots::Empty);
  EXPECT_FALSE(record.FillEverySlot());
}

// Whatever may change a manager's pixels moves its change count: a write lock, a slot given
// another tile or emptied, pixels thrown away. Reading, holding, filling, and writes through
// a manager sharing its tiles or its slot table leave it alone.
TEST(ZTKTileManager, PixelChangesCountEveryWayThePixelsMayChange) {
  using TStep = std::function<void(TZTKTileManager& manager, TZTKTileManager& other)>;
  // other's tile of the slot shared into manager's.
  const auto share = [](TZTKTileManager& from, TZTKTileManager& to, int32_t tileNum) {
    const TZTKTileHold hold(from, tileNum);
    to.MapTile(tileNum, hold.Tile());
  };
  struct TCase {
    const char* Name;
    TStep Step;
    bool Changes;
  };
  const TCase cases[] = {
      {"read lock", [](TZTKTileManager& m, TZTKTileManager&) { FirstByte(m, 1); }, false},
      {"hold", [](TZTKTileManager& m, TZTKTileManager&) { const TZTKTileHold hold(m, 1); }, false},
      {"pixels read out",
       [](TZTKTileManager& m, TZTKTileManager&) {
         std::vector<uint8_t> bytes(200 * 100);
         m.ReadTileData(0, 0, 199, 99, bytes.data(), 200);
       },
       false},
      {"a copy of the slot table writes",
       [](TZTKTileManager& m, TZTKTileManager&) {
         TZTKTileManager copy(TZTKShareSlotsOf{m});
         SetFirstByte(copy, 2, 9);
       },
       false},
      {"a manager sharing a tile writes it",
       [&](TZTKTileManager& m, TZTKTileManager& o) {
         share(m, o, 0);
         SetFirstByte(o, 0, 9);
       },
       false},
      {"write lock", [](TZTKTileManager& m, TZTKTileManager&) { SetFirstByte(m, 1, 9); }, true},
      {"write lock, nothing written", [](TZTKTileManager& m, TZTKTileManager&) { const TZTKTileLock lock(m, 1, Write); },
       true},
      {"pixels written in",
       [](TZTKTileManager& m, TZTKTileManager&) {
         const uint8_t byte = 3;
         m.WriteTileData(130, 70, 130, 70, &byte, 1);
       },
       true},
      {"a shared tile written", [&](TZTKTileManager& m, TZTKTileManager& o) {
         share(m, o, 0);
         SetFirstByte(m, 0, 9);
       },
       true},
      {"slot given another tile", [&](TZTKTileManager& m, TZTKTileManager& o) { share(o, m, 1); }, true},
      {"slot emptied", [](TZTKTileManager& m, TZTKTileManager&) { m.DetachTile(4); }, true},
      {"pixels thrown away", [](TZTKTileManager& m, TZTKTileManager&) { m.InvalidateTile(5); }, true},
      {"shared pixels thrown away",
       [&](TZTKTileManager& m, TZTKTileManager& o) {
         share(m, o, 5);
         m.InvalidateTile(5);
       },
       true},
      {"pixels of a shared slot table thrown away",
       [](TZTKTileManager& m, TZTKTileManager&) {
         const TZTKTileManager copy(TZTKShareSlotsOf{m});
         m.InvalidateTile(5);
       },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestEngine engine;
    TFilledManager source(200, 100, 5);
    ASSERT_TRUE(source.Manager.FillEverySlot());
    TFilledManager other(200, 100, 8);
    ASSERT_TRUE(other.Manager.FillEverySlot());
    const uint64_t before = source.Manager.PixelChanges();
    c.Step(source.Manager, other.Manager);
    EXPECT_EQ(source.Manager.PixelChanges() != before, c.Changes);
  }
}

// The source's tiles are filled through it before they are shared, so a copy never fills
// them with a routine of its own.
TEST(ZTKTileManager, FillingEverySlotFillsOnlyTilesThatAreNotCurrent) {
  TTestEngine engine;
  TFilledManager source(200, 100, 5);
  SetFirstByte(source.Manager, 2, 9);
  EXPECT_TRUE(source.Manager.FillEverySlot());
  EXPECT_EQ(source.Fills, 8);
  for (int32_t n = 0; n < 8; ++n) EXPECT_TRUE(source.Manager.GetTile(n, {})->Has(TZTKTileFlag::Valid)) << n;
  EXPECT_TRUE(source.Manager.FillEverySlot());
  EXPECT_EQ(source.Fills, 8);
  EXPECT_EQ(FirstByte(source.Manager, 2), 9);
}

// Either side may go first: the tiles live on with the other, still found in its slots, and
// the last one gives every tile and the table back.
TEST(ZTKTileManager, ASharedSlotTableOutlivesEitherSideAndGoesWithTheLast) {
  for (const bool linkOwnerFirst : {false, true}) {
    SCOPED_TRACE(linkOwnerFirst ? "the manager its links name goes first" : "the other goes first");
    TTestEngine engine;
    {
      auto source = std::make_unique<TFilledManager>(200, 100, 5);
      ASSERT_TRUE(source->Manager.FillEverySlot());
      auto copy = std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{source->Manager});
      SetFirstByte(source->Manager, 4, 1);  // source's table is its own now; copy's links name it
      auto third = std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{*copy});
      for (TZTKTileManager* manager : {copy.get(), third.get()}) {
        manager->SetOnValidateTile([](TZTKTileManager&, pZTKTile tile, void*) { std::fill_n(tile->Data, tile->Size, 6); });
      }
      const int64_t locked = engine.Cache().LockedMemory();
      if (linkOwnerFirst) {
        copy.swap(third);
      }
      third.reset();
      EXPECT_FALSE(copy->SlotsShared());
      EXPECT_EQ(engine.Cache().LockedMemory(), locked);  // the table stays with the copy
      for (int32_t n = 0; n < 8; ++n) EXPECT_EQ(copy->FindTile(copy->GetTile(n, {})), n) << n;
      EXPECT_EQ(FirstByte(*copy, 4), 5);
      copy->InvalidateTile(5);
      EXPECT_EQ(FirstByte(*copy, 5), 6);  // filled through the copy, the one left
      SetFirstByte(*copy, 6, 3);
      EXPECT_EQ(FirstByte(source->Manager, 6), 5);
      source.reset();
      EXPECT_EQ(engine.Cache().TileCount(), 8u);
      for (int32_t n = 0; n < 8; ++n) EXPECT_EQ(copy->GetTile(n, {})->ShareCount(), 1u) << n;
    }
    EXPECT_EQ(engine.Cache().TileCount(), 0u);
    EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory);
  }
}

// TZTKTileManager - Stress
// =============================================================================

namespace {

// Eight threads read random tiles of a projection-like manager whose fill reads the tile of
// the same slot of a layer-like manager, both filled on demand, within a budget that keeps
// swapping tiles out. Between rounds some tiles are invalidated. Every read must see the
// whole fill of the current generation, and every tile be filled once per generation.
class TValidationStress {
public:
  static constexpr int ThreadCount = 8;
  static constexpr int Side = 1024;  // 16 x 16 RGBA8 tiles, 4 MiB a manager
  static constexpr int TileCount = (Side / 64) * (Side / 64);

  TValidationStress() {
    FLayer.SetOnValidateTile([](TZTKTileManager& manager, pZTKTile tile, void*) {
      FillNoise(tile, uint32_t(manager.FindTile(tile)));
    });
    FProjection.SetOnValidateTile([this](TZTKTileManager& manager, pZTKTile tile, void*) {
      const int32_t n = manager.FindTile(tile);
      ++FFills[std::size_t(n)];
      const TZTKTileLock layer(FLayer, n, {TZTKGetTileOption::Read});
      if (!HasNoise(layer.Tile(), uint32_t(n))) {
        ++FFailures;
      }
      std::memcpy(tile->Data, layer.Tile()->Data, tile->Size);  // a half-filled tile is wrong
      std::this_thread::yield();
      FillNoise(tile, SeedOf(n));
    });
  }

  void Round(int round) {
    OnThreads(ThreadCount, [&](int thread) { Read(round * ThreadCount + thread); });
    FProjection.Validate(0, 0, Side, Side);
    for (int n = 0; n < TileCount; ++n) {
      EXPECT_EQ(FFills[std::size_t(n)], FGenerations[std::size_t(n)] + 1) << "tile " << n;
    }
    std::mt19937 random{uint32_t(round)};
    for (int n = 0; n < TileCount; ++n) {
      if (random() % 2 == 0) {
        FProjection.InvalidateTile(n);
        ++FGenerations[std::size_t(n)];
      }
    }
  }

  int Failures() const { return FFailures; }

private:
  uint32_t SeedOf(int32_t n) const { return uint32_t(n) + 1000u * uint32_t(FGenerations[std::size_t(n)] + 1); }

  void Read(int seed) {
    std::mt19937 random{uint32_t(seed)};
    for (int op = 0; op < 1000; ++op) {
      const int32_t n = int32_t(random() % TileCount);
      const TZTKTileLock lock(FProjection, n, {TZTKGetTileOption::Read});
      if (!HasNoise(lock.Tile(), SeedOf(n))) {
        ++FFailures;
      }
    }
  }

  TZTKTileManager FLayer{Side, Side, TZTKColorFormat::RGBA8};
  TZTKTileManager FProjection{Side, Side, TZTKColorFormat::RGBA8};
  std::array<std::atomic<int>, TileCount> FFills{};
  std::array<int, TileCount> FGenerations{};
  std::atomic<int> FFailures{0};
};

}  // namespace

TEST(ZTKTileManagerStress, EightThreadsFillAndReadTheTilesOfOneManager) {
  TTestEngine engine(16 * MiB);  // room for 8 MiB of pixels: the 8 MiB of both managers swap
  TValidationStress stress;
  for (int round = 0; round < 6; ++round) {
    stress.Round(round);
  }
  EXPECT_EQ(stress.Failures(), 0);
  EXPECT_FALSE(engine.SwapFiles().isEmpty());
}
