#include "engine/ZTK.ThreadPool.h"

#include "core/base/Core.Exception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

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

// A worker takes up to this many tiles one after another before it runs their procedures:
// the manager's get-tile lock, which writers take, then stays in that worker's cache for the
// whole run instead of moving between processors with every tile, which costs more than the
// lock itself.
constexpr int32_t MaxTileRun = 8;

// Runs short enough that every worker gets several, so that a small manager still spreads.
int32_t TileRunFor(int32_t count) {
  return std::clamp(count / (4 * TZTKThreadPool::Instance().WorkerCount()), 1, MaxTileRun);
}

// The order of the multi-threaded tile loop: position p visits tile p * step mod count, with
// step near the golden section of count and prime to it. Neighbouring tiles, which a brush
// stroke or a selection tends to make the expensive ones, thus fall into different runs.
class TTileOrder {
public:
  explicit TTileOrder(int32_t count)
      : FCount(count), FStep(std::max<int64_t>(1, std::llround(count * 0.6180339887498949))) {
    while (std::gcd(FStep, FCount) != 1) {
      ++FStep;
    }
  }
  // The tiles of positions begin .. end - 1, with one division for them all.
  void TilesAt(int32_t begin, int32_t end, int32_t* tiles) const {
    int64_t tile = begin * FStep % FCount;
    for (int32_t p = begin; p < end; ++p) {
      tiles[p - begin] = int32_t(tile);
      tile += FStep;
      if (tile >= FCount) {
        tile -= FCount;
      }
    }
  }

private:
  int64_t FCount;
  int64_t FStep;
};

static_assert(std::size_t(MaxTileRun) <= TZTKTileManager::MaxReadTiles);

// Tiles locked together, released together unless handed on one by one.
class TTileRunLocks {
public:
  TTileRunLocks(TZTKTileManager& tileManager, std::span<const int32_t> tileNums)
      : FManager(tileManager), FCount(tileNums.size()) {
    tileManager.GetTilesToRead(tileNums, FTiles);
  }
  ~TTileRunLocks() {
    for (std::size_t i = 0; i < FCount; ++i) {
      FManager.ReleaseTile(FTiles[i]);
    }
  }
  TTileRunLocks(const TTileRunLocks&) = delete;
  TTileRunLocks& operator=(const TTileRunLocks&) = delete;

  // Runs proc on each tile in turn and releases it.
  void Visit(const TZTKForEachTileProcedure& proc) {
    for (std::size_t i = 0; i < FCount; ++i) {
      const pZTKTile tile = std::exchange(FTiles[i], nullptr);
      const TRelease release{FManager, tile};
      if (tile != nullptr) {
        proc(tile);
      }
    }
  }

private:
  // Releases one tile of the run once its procedure has run, or raised.
  struct TRelease {
    TZTKTileManager& Manager;
    pZTKTile Tile;
    ~TRelease() { Manager.ReleaseTile(Tile); }
  };

  TZTKTileManager& FManager;
  const std::size_t FCount;
  std::array<pZTKTile, MaxTileRun> FTiles{};
};

// Takes the tiles of positions begin .. end - 1 (at most MaxTileRun), then runs the
// procedure on each and releases it; the guards release the rest when anything raises. A
// run read only is taken in one go.
void VisitTileRun(TZTKTileManager& tileManager, const TTileOrder& order, int32_t begin, int32_t end,
                  TZTKGetTileOptions options, const TZTKForEachTileProcedure& proc) {
  std::array<int32_t, MaxTileRun> tileNums{};
  order.TilesAt(begin, end, tileNums.data());
  if (!options.Contains(TZTKGetTileOption::Write)) {
    TTileRunLocks run(tileManager, {tileNums.data(), std::size_t(end - begin)});
    run.Visit(proc);
    return;
  }
  std::array<std::optional<TZTKTileLock>, MaxTileRun> locks;
  for (int32_t i = 0; i < end - begin; ++i) {
    locks[std::size_t(i)].emplace(tileManager, tileNums[std::size_t(i)], options);
  }
  for (std::optional<TZTKTileLock>& lock : locks) {
    if (lock.has_value() && lock->Tile() != nullptr) {
      proc(lock->Tile());
    }
    lock.reset();
  }
}

// Cuts area into clips of clipSize, row by row, and answers the clip of a position in that
// order, cut to the area.
class TClipGrid {
public:
  TClipGrid(const TRect& area, TSize clipSize)
      : FArea(area),
        FClipSize(clipSize),
        FColumns(area.IsEmpty() ? 0 : (int64_t(area.Right) - area.Left + clipSize.cx - 1) / clipSize.cx),
        FRows(area.IsEmpty() ? 0 : (int64_t(area.Bottom) - area.Top + clipSize.cy - 1) / clipSize.cy) {}
  int64_t Count() const { return FColumns * FRows; }
  TRect ClipAt(int64_t position) const {
    const int64_t x = FArea.Left + position % FColumns * FClipSize.cx;
    const int64_t y = FArea.Top + position / FColumns * FClipSize.cy;
    return {int32_t(x), int32_t(y), int32_t(std::min<int64_t>(FArea.Right, x + FClipSize.cx)),
            int32_t(std::min<int64_t>(FArea.Bottom, y + FClipSize.cy))};
  }

private:
  TRect FArea;
  TSize FClipSize;
  int64_t FColumns;
  int64_t FRows;
};

}  // namespace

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
    const TTileOrder order(count);
    ZTKRunRanges(count, TileRunFor(count), [&](int64_t begin, int64_t end) {
      VisitTileRun(tileManager, order, int32_t(begin), int32_t(end), options, proc);
    });
  }
}

void TZTKParallel::ForEachClipST(const TRect& area, TSize clipSize, const TZTKForEachClipProcedure& proc) {
  CheckClipSize(area, clipSize);
  const TClipGrid grid(area, clipSize);
  for (int64_t p = 0; p < grid.Count(); ++p) {
    proc(grid.ClipAt(p));
  }
}

void TZTKParallel::ForEachClipMT(const TRect& area, TSize clipSize, const TZTKForEachClipProcedure& proc) {
  CheckClipSize(area, clipSize);
  const TClipGrid grid(area, clipSize);
  if (grid.Count() == 1) {
    proc(grid.ClipAt(0));
  } else if (grid.Count() > 1) {
    ZTKRunRanges(grid.Count(), 1, [&](int64_t begin, int64_t end) {
      for (int64_t p = begin; p < end; ++p) {
        proc(grid.ClipAt(p));
      }
    });
  }
}
