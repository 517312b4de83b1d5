/*
 * Checks the loops that cut an area into clips or visit the tiles of a manager, mostly in both the
 * single and the multi threaded mode with the same expectations. Clips are compared as whole
 * lists, tiles by visit counts and by lock counts. An error raised while a loop runs must reach
 * the caller, and after any loop each tile has to be back at a reference count of 0.
 */
#include "engine/ZTK.ThreadPool.h"

#include "engine/base/ZTK.SpinLock.h"

#include "ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr TZTKParallelMode ParallelModes[] = {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded};

std::vector<TRect> Clips(const TRect& area, TSize size, TZTKParallelMode mode) {
  // The procedure may run on several threads at once, so the shared list needs the lock.
  std::mutex mutex;
  std::vector<TRect> clips;
  TZTKParallel::ForEachClip(area, size, mode, [&](const TRect& clip) {
    const std::lock_guard lock(mutex);
    clips.push_back(clip);
  });
  // Threads finish in no fixed order. Sorting by row and then column makes the result comparable
  // in both modes.
  std::sort(clips.begin(), clips.end(), [](const TRect& a, const TRect& b) {
    return std::tie(a.Top, a.Left) < std::tie(b.Top, b.Left);
  });
  return clips;
}

}  // namespace

TEST(ZTKThreadPool, HasOneThreadPerLogicalProcessor) {
  EXPECT_EQ(TZTKThreadPool::Instance().WorkerCount(), int(std::thread::hardware_concurrency()));
  EXPECT_EQ(&ZTKThreadPool(), &TZTKThreadPool::Instance().Pool());
}

TEST(ZTKParallelThreads, SwitchesStartSingleThreaded) {
  // Reads the live global switches, so a test that changes one and does not put it back can make
  // this one fail when both share a process.
  for (const std::atomic<TZTKParallelMode>* mode : {&ParallelModePyramid, &ParallelModeImagePaint, &ParallelModeClear,
                                                    &ParallelModeMaskResize, &ParallelModeMaskCombine}) {
    EXPECT_EQ(mode->load(), TZTKParallelMode::SingleThreaded);
  }
}

TEST(ZTKParallelThreads, ClipsCoverTheAreaCutToItsEdges) {
  for (TZTKParallelMode mode : ParallelModes) {
    EXPECT_EQ(Clips({0, 0, 100, 50}, {64, 64}, mode), (std::vector<TRect>{{0, 0, 64, 50}, {64, 0, 100, 50}}));
    EXPECT_EQ(Clips({10, 20, 30, 45}, {10, 10}, mode),
              (std::vector<TRect>{{10, 20, 20, 30}, {20, 20, 30, 30}, {10, 30, 20, 40}, {20, 30, 30, 40},
                                  {10, 40, 20, 45}, {20, 40, 30, 45}}));
    // Clips are counted from the area's own corner, not from multiples of the size: the columns
    // start at -10 and -2. The last ones are cut to the area, to 7 wide and 1 high.
    EXPECT_EQ(Clips({-10, -7, 5, 4}, {8, 5}, mode),
              (std::vector<TRect>{{-10, -7, -2, -2}, {-2, -7, 5, -2}, {-10, -2, -2, 3}, {-2, -2, 5, 3},
                                  {-10, 3, -2, 4}, {-2, 3, 5, 4}}));
    EXPECT_EQ(Clips({5, 5, 5, 100}, {64, 64}, mode), std::vector<TRect>{});
    // A right edge left of the left edge counts as empty, like a width of 0, and gives no clips.
    EXPECT_EQ(Clips({5, 5, 1, 100}, {64, 64}, mode), std::vector<TRect>{});
  }
}

TEST(ZTKParallelThreads, ClipsRunRowByRowWhenSingleThreaded) {
  std::vector<TRect> clips;
  // No lock is needed around the list, since this loop runs on the calling thread. The order is
  // left unsorted because it is what is being checked.
  TZTKParallel::ForEachClipST({0, 0, 20, 20}, {10, 10}, [&](const TRect& clip) { clips.push_back(clip); });
  EXPECT_EQ(clips, (std::vector<TRect>{{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 10, 20}, {10, 10, 20, 20}}));
}

TEST(ZTKParallelThreads, ClipSizesBelowOneAreRefused) {
  for (TZTKParallelMode mode : ParallelModes) {
    // One bad side is enough to refuse the size, as a step of 0 would never get across the area.
    // The message names both sides.
    EXPECT_EQ(ErrorOf([&] { TZTKParallel::ForEachClip({0, 0, 10, 10}, {0, 5}, mode, [](const TRect&) {}); }),
              "Invalid clip size 0 x 5");
  }
}

TEST(ZTKParallelThreads, TilesAreVisitedInSlotOrderWhenSingleThreaded) {
  TTestEngine engine;
  // With tiles of 64 pixels, 200 x 100 needs 4 columns and 2 rows, hence slots 0 to 7.
  TZTKTileManager manager(200, 100, TZTKColorFormat::Gray8);
  std::vector<int32_t> order;
  TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Read}, TZTKParallelMode::SingleThreaded,
                            [&](pZTKTile tile) { order.push_back(manager.FindTile(tile)); });
  EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ZTKParallelThreads, EveryTileIsVisitedOnceLockedAndReleased) {
  TTestEngine engine;
  // Tile counts of one run, of several, and ones that share factors with the loop's stride.
  for (const TSize tiles : {TSize{2, 1}, TSize{3, 1}, TSize{8, 1}, TSize{20, 10}, TSize{13, 13}, TSize{251, 1}}) {
    SCOPED_TRACE(testing::Message() << tiles.cx << " x " << tiles.cy);
    TZTKTileManager manager(64 * tiles.cx, 64 * tiles.cy, TZTKColorFormat::Gray8);
    // One counter per slot, each starting at 0. They are atomic because a slot visited twice by
    // mistake could be counted from two threads at once.
    std::vector<std::atomic<int>> visits(std::size_t(manager.NrTiles()));
    TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Write}, TZTKParallelMode::MultiThreaded,
                              [&](pZTKTile tile) {
                                // Exactly one lock is held while the procedure runs, and asking
                                // for Write has already marked the tile dirty before its first
                                // byte changes.
                                EXPECT_EQ(tile->RefCount(), 1u);
                                EXPECT_TRUE(tile->Has(TZTKTileFlag::Dirty));
                                tile->Data[0] = 1;
                                ++visits[std::size_t(manager.FindTile(tile))];
                              });
    for (int32_t n = 0; n < manager.NrTiles(); ++n) {
      EXPECT_EQ(visits[std::size_t(n)], 1) << n;
      // GetTile without options looks the tile up without locking it, so the count shows only what
      // the loop left behind.
      EXPECT_EQ(manager.GetTile(n, {})->RefCount(), 0u) << n;
    }
  }
}

TEST(ZTKParallelThreads, EmptyAndSingleTileManagers) {
  TTestEngine engine;
  TZTKTileManager empty(0, 0, TZTKColorFormat::None);
  TZTKTileManager single(10, 10, TZTKColorFormat::Gray8);
  for (TZTKParallelMode mode : ParallelModes) {
    int calls = 0;
    TZTKParallel::ForEachTile(empty, {TZTKGetTileOption::Read}, mode, [&](pZTKTile) { ++calls; });
    EXPECT_EQ(calls, 0);
  }
  std::thread::id ran;
  // With a single tile even the threaded loop runs on the calling thread. A default thread id
  // matches no running thread, so the check also fails if the procedure never ran.
  TZTKParallel::ForEachTileMT(single, {TZTKGetTileOption::Read}, [&](pZTKTile) { ran = std::this_thread::get_id(); });
  EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST(ZTKParallelThreads, TileLoopsNeedAccess) {
  TTestEngine engine;
  TZTKTileManager manager(10, 10, TZTKColorFormat::Gray8);
  // Empty options ask for neither reading nor writing, so the loop refuses them instead of handing
  // out tiles.
  EXPECT_EQ(ErrorOf([&] { TZTKParallel::ForEachTileST(manager, {}, [](pZTKTile) {}); }),
            "ForEachTile needs Read or Write access");
}

TEST(ZTKParallelThreads, ATileWhoseProcedureRaisesIsStillReleased) {
  TTestEngine engine;
  TZTKTileManager manager(64 * 8, 64 * 8, TZTKColorFormat::Gray8);
  for (TZTKParallelMode mode : ParallelModes) {
    SCOPED_TRACE(int(mode));
    EXPECT_EQ(ErrorOf([&] {
                TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Write}, mode, [&](pZTKTile tile) {
                  // Slots 3, 8, 13 and so on up to 63 raise. In the threaded loop several can do
                  // so at about the same time, yet the caller gets a single error.
                  if (manager.FindTile(tile) % 5 == 3) {
                    throw EVelmiraError("brush failed");
                  }
                });
              }),
              "brush failed");
    for (int32_t n = 0; n < manager.NrTiles(); ++n) {
      EXPECT_EQ(manager.GetTile(n, {})->RefCount(), 0u) << n;
    }
  }
}

TEST(ZTKParallelThreads, ATileThatFailsToLoadLeavesNoTileHeld) {
  // A worker takes several tiles before it runs their procedures; a tile that cannot be
  // taken must not strand the ones taken before it.
  TTestEngine engine;
  TZTKTileManager manager(64 * 32, 64 * 8, TZTKColorFormat::Gray8);
  manager.SetOnValidateTile([](TZTKTileManager& owner, pZTKTile tile, void*) {
    // Slots 5, 12, 19 and so on fail while being taken. The loop's procedure is empty, so the
    // error can come from nowhere else.
    if (owner.FindTile(tile) % 7 == 5) {
      throw EVelmiraError("no pixels");
    }
  });
  EXPECT_EQ(ErrorOf([&] {
              TZTKParallel::ForEachTileMT(manager, {TZTKGetTileOption::Read}, [](pZTKTile) {});
            }),
            "no pixels");
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    // This lookup has to succeed for slots such as 5 too, whose validation raises, so it relies on
    // GetTile without options not validating the tile.
    EXPECT_EQ(manager.GetTile(n, {})->RefCount(), 0u) << n;
  }
}

TEST(ZTKParallelThreads, LoopsNestedUnderASpinLockDoNotDeadlock) {
  // Without isolation a thread waiting for the inner loop could steal another outer clip,
  // which then waits for the lock its own thread holds.
  TZTKSpinLock lock;
  std::atomic<int> inner{0};
  TZTKParallel::ForEachClipMT({0, 0, 64, 1}, {1, 1}, [&](const TRect&) {
    // The guard is held across the whole inner loop, so outer clips run one at a time while the
    // inner ones may still spread over threads.
    TZTKSpinLockGuard guard(lock);
    TZTKParallel::ForEachClipMT({0, 0, 16, 1}, {1, 1}, [&](const TRect&) { ++inner; });
  });
  // 64 outer clips of one pixel each run 16 inner ones, 1024 in total. A deadlock would show as a
  // test that never gets here.
  EXPECT_EQ(inner, 64 * 16);
}
