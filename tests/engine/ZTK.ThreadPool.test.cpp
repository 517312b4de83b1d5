#include "engine/ZTK.ThreadPool.h"

#include "engine/ZTK.SpinLock.h"

#include "ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr TZTKParallelMode Modes[] = {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded};

std::vector<TRect> Clips(const TRect& area, TSize size, TZTKParallelMode mode) {
  std::mutex mutex;
  std::vector<TRect> clips;
  TZTKParallel::ForEachClip(area, size, mode, [&](const TRect& clip) {
    const std::lock_guard lock(mutex);
    clips.push_back(clip);
  });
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

TEST(ZTKParallel, SwitchesStartSingleThreaded) {
  for (const std::atomic<TZTKParallelMode>* mode : {&ParallelModePyramid, &ParallelModeImagePaint, &ParallelModeClear,
                                                    &ParallelModeMaskResize, &ParallelModeMaskCombine}) {
    EXPECT_EQ(mode->load(), TZTKParallelMode::SingleThreaded);
  }
}

TEST(ZTKParallel, ClipsCoverTheAreaCutToItsEdges) {
  for (TZTKParallelMode mode : Modes) {
    EXPECT_EQ(Clips({0, 0, 100, 50}, {64, 64}, mode), (std::vector<TRect>{{0, 0, 64, 50}, {64, 0, 100, 50}}));
    EXPECT_EQ(Clips({10, 20, 30, 45}, {10, 10}, mode),
              (std::vector<TRect>{{10, 20, 20, 30}, {20, 20, 30, 30}, {10, 30, 20, 40}, {20, 30, 30, 40},
                                  {10, 40, 20, 45}, {20, 40, 30, 45}}));
    EXPECT_EQ(Clips({5, 5, 5, 100}, {64, 64}, mode), std::vector<TRect>{});
    EXPECT_EQ(Clips({5, 5, 1, 100}, {64, 64}, mode), std::vector<TRect>{});
  }
}

TEST(ZTKParallel, ClipsRunRowByRowWhenSingleThreaded) {
  std::vector<TRect> clips;
  TZTKParallel::ForEachClipST({0, 0, 20, 20}, {10, 10}, [&](const TRect& clip) { clips.push_back(clip); });
  EXPECT_EQ(clips, (std::vector<TRect>{{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 10, 20}, {10, 10, 20, 20}}));
}

TEST(ZTKParallel, ClipSizesBelowOneAreRefused) {
  for (TZTKParallelMode mode : Modes) {
    EXPECT_EQ(ErrorOf([&] { TZTKParallel::ForEachClip({0, 0, 10, 10}, {0, 5}, mode, [](const TRect&) {}); }),
              "Invalid clip size 0 x 5");
  }
}

TEST(ZTKParallel, TilesAreVisitedInSlotOrderWhenSingleThreaded) {
  TTestEngine engine;
  TZTKTileManager manager(200, 100, TZTKColorFormat::Gray8);
  std::vector<int32_t> order;
  TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Read}, TZTKParallelMode::SingleThreaded,
                            [&](pZTKTile tile) { order.push_back(manager.FindTile(tile)); });
  EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ZTKParallel, EveryTileIsVisitedOnceLockedAndReleased) {
  TTestEngine engine;
  TZTKTileManager manager(64 * 20, 64 * 10, TZTKColorFormat::Gray8);
  std::vector<std::atomic<int>> visits(std::size_t(manager.NrTiles()));
  TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Write}, TZTKParallelMode::MultiThreaded, [&](pZTKTile tile) {
    EXPECT_EQ(tile->RefCount(), 1u);
    EXPECT_TRUE(tile->Has(TZTKTileFlag::Dirty));
    tile->Data[0] = 1;
    ++visits[std::size_t(manager.FindTile(tile))];
  });
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    EXPECT_EQ(visits[std::size_t(n)], 1) << n;
    EXPECT_EQ(manager.GetTile(n, {})->RefCount(), 0u) << n;
  }
}

TEST(ZTKParallel, EmptyAndSingleTileManagers) {
  TTestEngine engine;
  TZTKTileManager empty(0, 0, TZTKColorFormat::None);
  TZTKTileManager single(10, 10, TZTKColorFormat::Gray8);
  for (TZTKParallelMode mode : Modes) {
    int calls = 0;
    TZTKParallel::ForEachTile(empty, {TZTKGetTileOption::Read}, mode, [&](pZTKTile) { ++calls; });
    EXPECT_EQ(calls, 0);
  }
  std::thread::id ran;
  TZTKParallel::ForEachTileMT(single, {TZTKGetTileOption::Read}, [&](pZTKTile) { ran = std::this_thread::get_id(); });
  EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST(ZTKParallel, TileLoopsNeedAccess) {
  TTestEngine engine;
  TZTKTileManager manager(10, 10, TZTKColorFormat::Gray8);
  EXPECT_EQ(ErrorOf([&] { TZTKParallel::ForEachTileST(manager, {}, [](pZTKTile) {}); }),
            "ForEachTile needs Read or Write access");
}

TEST(ZTKParallel, ATileWhoseProcedureRaisesIsStillReleased) {
  TTestEngine engine;
  TZTKTileManager manager(64 * 8, 64 * 8, TZTKColorFormat::Gray8);
  for (TZTKParallelMode mode : Modes) {
    SCOPED_TRACE(int(mode));
    EXPECT_EQ(ErrorOf([&] {
                TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Write}, mode, [&](pZTKTile tile) {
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

TEST(ZTKParallel, LoopsNestedUnderASpinLockDoNotDeadlock) {
  // Without isolation a thread waiting for the inner loop could steal another outer clip,
  // which then waits for the lock its own thread holds.
  TZTKSpinLock lock;
  std::atomic<int> inner{0};
  TZTKParallel::ForEachClipMT({0, 0, 64, 1}, {1, 1}, [&](const TRect&) {
    TZTKSpinLockGuard guard(lock);
    TZTKParallel::ForEachClipMT({0, 0, 16, 1}, {1, 1}, [&](const TRect&) { ++inner; });
  });
  EXPECT_EQ(inner, 64 * 16);
}
