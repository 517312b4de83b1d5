#include "engine/ZTK.ThreadPool.h"

#include "core/Core.Exception.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

void CheckOptions(TZTKGetTileOptions options) {
  if (!options.Contains(TZTKGetTileOption::Read) && !options.Contains(TZTKGetTileOption::Write)) {
    throw EVelmiraError("ForEachTile needs Read or Write access");
  }
}

void CheckClipSize(const TRect& area, TSize clipSize) {
  if (!area.IsEmpty() && (clipSize.cx < 1 || clipSize.cy < 1)) {
    throw EVelmiraError(QStringLiteral("Invalid clip size %1 x %2").arg(clipSize.cx).arg(clipSize.cy));
  }
}

void VisitTile(TZTKTileManager& tileManager, int32_t tileNum, TZTKGetTileOptions options,
               const TZTKForEachTileProcedure& proc) {
  const TZTKTileLock lock(tileManager, tileNum, options);
  if (lock.Tile() != nullptr) {
    proc(lock.Tile());
  }
}

// The clip at origin, cut to the area.
TRect ClipAt(const TRect& area, TSize clipSize, TPoint origin) {
  return {origin.X, origin.Y, int32_t(std::min<int64_t>(area.Right, int64_t(origin.X) + clipSize.cx)),
          int32_t(std::min<int64_t>(area.Bottom, int64_t(origin.Y) + clipSize.cy))};
}

std::vector<TPoint> ClipOrigins(const TRect& area, TSize clipSize) {
  std::vector<TPoint> origins;
  if (area.IsEmpty()) {
    return origins;
  }
  origins.reserve(std::size_t((int64_t(area.Width()) + clipSize.cx - 1) / clipSize.cx) *
                  std::size_t((int64_t(area.Height()) + clipSize.cy - 1) / clipSize.cy));
  for (int64_t y = area.Top; y < area.Bottom; y += clipSize.cy) {
    for (int64_t x = area.Left; x < area.Right; x += clipSize.cx) {
      origins.push_back({int32_t(x), int32_t(y)});
    }
  }
  return origins;
}

// Runs body for 0 .. count - 1 on the pool, isolated so that a thread waiting for the loop
// never picks up an outer task that might need a lock its caller holds.
template <class Body>
void RunOnPool(int32_t count, const Body& body) {
  ZTKThreadPool().execute([&] {
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(int32_t(0), count, body); });
  });
}

}  // namespace

// TZTKThreadPool
// =============================================================================

TZTKThreadPool::TZTKThreadPool() : FPool(int(std::max(1u, std::thread::hardware_concurrency()))) {}

TZTKThreadPool& TZTKThreadPool::Instance() {
  static TZTKThreadPool pool;
  return pool;
}

tbb::task_arena& ZTKThreadPool() {
  return TZTKThreadPool::Instance().Pool();
}

// TZTKParallel
// =============================================================================

void TZTKParallel::ForEachTile(TZTKTileManager& tileManager, TZTKGetTileOptions options, TZTKParallelMode mode,
                               const TZTKForEachTileProcedure& proc) {
  switch (mode) {
    case TZTKParallelMode::SingleThreaded:
      ForEachTileST(tileManager, options, proc);
      break;
    case TZTKParallelMode::MultiThreaded:
      ForEachTileMT(tileManager, options, proc);
      break;
  }
}

void TZTKParallel::ForEachClip(const TRect& area, TSize clipSize, TZTKParallelMode mode,
                               const TZTKForEachClipProcedure& proc) {
  switch (mode) {
    case TZTKParallelMode::SingleThreaded:
      ForEachClipST(area, clipSize, proc);
      break;
    case TZTKParallelMode::MultiThreaded:
      ForEachClipMT(area, clipSize, proc);
      break;
  }
}

void TZTKParallel::ForEachTileST(TZTKTileManager& tileManager, TZTKGetTileOptions options,
                                 const TZTKForEachTileProcedure& proc) {
  CheckOptions(options);
  for (int32_t n = 0; n < tileManager.NrTiles(); ++n) {
    VisitTile(tileManager, n, options, proc);
  }
}

void TZTKParallel::ForEachTileMT(TZTKTileManager& tileManager, TZTKGetTileOptions options,
                                 const TZTKForEachTileProcedure& proc) {
  CheckOptions(options);
  const int32_t count = tileManager.NrTiles();
  if (count == 1) {
    VisitTile(tileManager, 0, options, proc);
  } else if (count > 1) {
    RunOnPool(count, [&](int32_t n) { VisitTile(tileManager, n, options, proc); });
  }
}

void TZTKParallel::ForEachClipST(const TRect& area, TSize clipSize, const TZTKForEachClipProcedure& proc) {
  CheckClipSize(area, clipSize);
  for (const TPoint origin : ClipOrigins(area, clipSize)) {
    proc(ClipAt(area, clipSize, origin));
  }
}

void TZTKParallel::ForEachClipMT(const TRect& area, TSize clipSize, const TZTKForEachClipProcedure& proc) {
  CheckClipSize(area, clipSize);
  const std::vector<TPoint> origins = ClipOrigins(area, clipSize);
  if (origins.size() == 1) {
    proc(ClipAt(area, clipSize, origins.front()));
  } else if (origins.size() > 1) {
    RunOnPool(int32_t(origins.size()), [&](int32_t i) { proc(ClipAt(area, clipSize, origins[std::size_t(i)])); });
  }
}
