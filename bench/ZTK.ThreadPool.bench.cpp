// The cost of ForEachTile (tile locks, the procedure call, arena and isolation) against a
// bare tbb::parallel_for over the same tiles doing the same work.

#include "engine/ZTK.ThreadPool.h"

#include "ZTK.BenchEngine.h"

#include <benchmark/benchmark.h>

// Qt defines emit as a macro, and oneTBB names a function emit.
#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/parallel_for.h>
#pragma pop_macro("emit")

#include <numeric>
#include <vector>

namespace {

// The work per tile: one row's bytes, a whole tile, or a stroke (sixteen passes over each of
// eight neighbouring tiles of one row, nothing elsewhere), which only spreads when the loop
// hands neighbouring tiles to different workers.
enum class TLoad { Row, Tile, Stroke };

constexpr int32_t StrokeFirst = 100;
constexpr int32_t StrokeTiles = 8;
constexpr int StrokePasses = 16;

// 256 RGBA8 tiles, all in memory; the first byte marks the tiles of the stroke.
TZTKTileManager& Tiles() {
  static const std::unique_ptr<TZTKTileManager> manager = [] {
    BenchEngine();
    auto made = std::make_unique<TZTKTileManager>(1024, 1024, TZTKColorFormat::RGBA8);
    for (int32_t n = 0; n < made->NrTiles(); ++n) {
      const TZTKTileLock lock(*made, n, {TZTKGetTileOption::Write});
      std::fill(lock.Tile()->Data, lock.Tile()->Data + lock.Tile()->Size, uint8_t(1));
      lock.Tile()->Data[0] = uint8_t(n >= StrokeFirst && n < StrokeFirst + StrokeTiles);
    }
    return made;
  }();
  return *manager;
}

uint32_t Sum(pZTKTile tile, int64_t bytes) {
  return std::accumulate(tile->Data, tile->Data + bytes, 0u);
}

uint32_t Work(pZTKTile tile, TLoad load) {
  switch (load) {
    case TLoad::Row:
      return Sum(tile, 256);
    case TLoad::Tile:
      return Sum(tile, tile->Size);
    case TLoad::Stroke:
      break;
  }
  uint32_t sum = 0;
  for (int pass = 0; tile->Data[0] != 0 && pass < StrokePasses; ++pass) {
    sum += Sum(tile, tile->Size);
  }
  return sum;
}

void BM_ForEachTile(benchmark::State& state, TLoad load) {
  TZTKTileManager& manager = Tiles();
  for (auto _ : state) {
    TZTKParallel::ForEachTileMT(manager, {TZTKGetTileOption::Read},
                                [load](pZTKTile tile) { benchmark::DoNotOptimize(Work(tile, load)); });
  }
  state.SetItemsProcessed(state.iterations() * manager.NrTiles());
}

void BM_BareParallelFor(benchmark::State& state, TLoad load) {
  TZTKTileManager& manager = Tiles();
  std::vector<pZTKTile> tiles;
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    tiles.push_back(manager.GetTile(n, {}));
  }
  for (auto _ : state) {
    tbb::parallel_for(0, int(tiles.size()),
                      [&](int n) { benchmark::DoNotOptimize(Work(tiles[std::size_t(n)], load)); });
  }
  state.SetItemsProcessed(state.iterations() * int64_t(tiles.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_ForEachTile, Row, TLoad::Row)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTile, Tile, TLoad::Tile)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTile, Stroke, TLoad::Stroke)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareParallelFor, Row, TLoad::Row)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareParallelFor, Tile, TLoad::Tile)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareParallelFor, Stroke, TLoad::Stroke)->UseRealTime();
