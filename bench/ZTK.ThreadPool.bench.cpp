// The cost of ForEachTile (tile locks, the procedure call, arena and isolation) against a
// bare tbb::parallel_for over the same tiles doing the same work. The "Ratio" entries run the
// two loops in turns, loop by loop, so that a machine loaded by other programs disturbs both
// alike, and print ours ÷ bare as speed, by elapsed time and by the process's processor time,
// beside the machine's load per processor while they ran.

#include "engine/ZTK.ThreadPool.h"

#include "ZTK.BenchEngine.h"
#include "ZTK.BenchProcessTime.h"

#include <benchmark/benchmark.h>

// Qt defines emit as a macro, and oneTBB names a function emit.
#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/parallel_for.h>
#pragma pop_macro("emit")

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <thread>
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

void OurLoop(TZTKTileManager& manager, TLoad load) {
  TZTKParallel::ForEachTileMT(manager, {TZTKGetTileOption::Read},
                              [load](pZTKTile tile) { benchmark::DoNotOptimize(Work(tile, load)); });
}

// The manager's tiles, looked up once, for the bare loop.
std::vector<pZTKTile> TilesOf(TZTKTileManager& manager) {
  std::vector<pZTKTile> tiles;
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    tiles.push_back(manager.GetTile(n, {}));
  }
  return tiles;
}

void BareLoop(const std::vector<pZTKTile>& tiles, TLoad load) {
  tbb::parallel_for(0, int(tiles.size()), [&](int n) { benchmark::DoNotOptimize(Work(tiles[std::size_t(n)], load)); });
}

void BM_ForEachTile(benchmark::State& state, TLoad load) {
  TZTKTileManager& manager = Tiles();
  for (auto _ : state) {
    OurLoop(manager, load);
  }
  state.SetItemsProcessed(state.iterations() * manager.NrTiles());
}

void BM_BareParallelFor(benchmark::State& state, TLoad load) {
  const std::vector<pZTKTile> tiles = TilesOf(Tiles());
  for (auto _ : state) {
    BareLoop(tiles, load);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(tiles.size()));
}

// Elapsed and processor milliseconds, summed over the runs of one side.
struct TLoopTimes {
  double Wall = 0;
  double Cpu = 0;
  template <class Loop>
  void Run(Loop loop) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMilliseconds();
    loop();
    Cpu += ProcessCpuMilliseconds() - cpuStart;
    Wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
};

// The machine's load over the last minute for each logical processor. Above about 1, other
// programs keep workers off their processors, and a range the loop hands to the worker that
// ran it the last time waits until another takes it: the ratios then fall, and say more of
// the machine than of the loop.
double LoadPerProcessor() {
  double load = 0;
  return getloadavg(&load, 1) == 1 ? load / std::max(1u, std::thread::hardware_concurrency()) : 0;
}

void BM_ForEachTileRatio(benchmark::State& state, TLoad load) {
  TZTKTileManager& manager = Tiles();
  const std::vector<pZTKTile> tiles = TilesOf(manager);
  TLoopTimes ours, bare;
  for (auto _ : state) {
    ours.Run([&] { OurLoop(manager, load); });
    bare.Run([&] { BareLoop(tiles, load); });
  }
  state.counters["ratio"] = bare.Wall / ours.Wall;
  state.counters["cpu_ratio"] = bare.Cpu / ours.Cpu;
  state.counters["load_per_cpu"] = LoadPerProcessor();
  state.SetItemsProcessed(state.iterations() * 2 * manager.NrTiles());
}

}  // namespace

BENCHMARK_CAPTURE(BM_ForEachTile, Row, TLoad::Row)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTile, Tile, TLoad::Tile)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTile, Stroke, TLoad::Stroke)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareParallelFor, Row, TLoad::Row)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareParallelFor, Tile, TLoad::Tile)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareParallelFor, Stroke, TLoad::Stroke)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTileRatio, Row, TLoad::Row)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTileRatio, Tile, TLoad::Tile)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachTileRatio, Stroke, TLoad::Stroke)->UseRealTime();
