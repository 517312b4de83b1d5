// The cost of ForEachTile (tile locks, the procedure call, arena and isolation) against a
// bare tbb::parallel_for over the same tiles doing the same work.

#include "engine/ZTK.ThreadPool.h"

#include "ZTK.BenchEngine.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

// 256 RGBA8 tiles, all in memory.
TZTKTileManager& Tiles() {
  static const std::unique_ptr<TZTKTileManager> manager = [] {
    BenchEngine();
    auto made = std::make_unique<TZTKTileManager>(1024, 1024, TZTKColorFormat::RGBA8);
    TZTKParallel::ForEachTileST(*made, {TZTKGetTileOption::Write}, [](pZTKTile tile) {
      std::fill(tile->Data, tile->Data + tile->Size, uint8_t(1));
    });
    return made;
  }();
  return *manager;
}

// The work per tile: the sum of its first bytes.
uint32_t Work(pZTKTile tile, int64_t bytes) {
  return std::accumulate(tile->Data, tile->Data + bytes, 0u);
}

void BM_ForEachTile(benchmark::State& state) {
  TZTKTileManager& manager = Tiles();
  const int64_t bytes = state.range(0);
  for (auto _ : state) {
    TZTKParallel::ForEachTileMT(manager, {TZTKGetTileOption::Read},
                                [bytes](pZTKTile tile) { benchmark::DoNotOptimize(Work(tile, bytes)); });
  }
  state.SetItemsProcessed(state.iterations() * manager.NrTiles());
}

void BM_BareParallelFor(benchmark::State& state) {
  TZTKTileManager& manager = Tiles();
  std::vector<pZTKTile> tiles;
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    tiles.push_back(manager.GetTile(n, {}));
  }
  const int64_t bytes = state.range(0);
  for (auto _ : state) {
    tbb::parallel_for(0, int(tiles.size()),
                      [&](int n) { benchmark::DoNotOptimize(Work(tiles[std::size_t(n)], bytes)); });
  }
  state.SetItemsProcessed(state.iterations() * int64_t(tiles.size()));
}

}  // namespace

// Light work (one row) and a whole tile's worth.
BENCHMARK(BM_ForEachTile)->Arg(256)->Arg(16384)->UseRealTime();
BENCHMARK(BM_BareParallelFor)->Arg(256)->Arg(16384)->UseRealTime();
