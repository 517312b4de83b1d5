// The document renderer and the merges built on it against a plain loop of the engine's
// Blend line routine over the same layers, tile by tile (one thread and all threads):
// RenderTo of an 8000 x 8000 document of 20 RGBA8 layers, Flatten and MergeVisible of 20
// layers at 4000 x 4000, as they return and until the merged layers' tiles are given back,
// each also as ratios (elapsed and processor time) to the plain loop on all threads run
// beside it.
// Also RenderTo of a 512 x 512 area (only its tiles are rendered) beside the whole render,
// and a document copy at two sizes, whose time follows the tiles.
// The layers share the tiles of two patterns, so that the scene fits in memory; every layer
// is composited all the same. The merges and the plain loops at 4000 x 4000 also count the
// processor time of all threads per run (process_cpu_ms), which a loaded machine disturbs
// far less than the elapsed time.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchProcessTime.h"
#include "document/Core.DocumentData.Copier.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Merger.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Configuration.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/tiles/ZTK.TileManagerReclaimer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t LayerCount = 20;

TZTKMemoryManager& Engine() { return LargeBenchEngine(); }

// A pattern of partly transparent colour, so that every blend does real work.
std::unique_ptr<TZTKBitmap> Pattern(int32_t size, uint8_t seed) {
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetSize(size, size, TZTKColorFormat::RGBA8);
  std::vector<TColorRGBA8> row(static_cast<size_t>(size));
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x)
      row[size_t(x)] = {uint8_t(x + seed), uint8_t(y * 3), uint8_t(x ^ y), uint8_t(64 + ((x + y + seed) & 127))};
    bitmap->TileManager()->WriteTileData(0, y, size - 1, y, reinterpret_cast<uint8_t*>(row.data()), size * 4);
  }
  return bitmap;
}

// A document of LayerCount layers of the size, sharing the two patterns' tiles.
struct TScene {
  std::array<std::unique_ptr<TZTKBitmap>, 2> Patterns;
  int32_t Size;

  explicit TScene(int32_t size) : Size(size) {
    Engine();
    Patterns = {Pattern(size, 0), Pattern(size, 77)};
  }

  std::unique_ptr<TDocumentData> Document() const {
    auto document = std::make_unique<TDocumentData>(QString(), Size, Size, 72, TZTKColorMode::RGB8, QString(), 0,
                                                    false, QStringLiteral("Velmira"));
    for (int32_t i = 0; i < LayerCount; ++i) {
      document->Layer().NewPixel(QStringLiteral("Layer"), Size, Size, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 90, {},
                                 TZTKBlendMode::Blend, false, -1);
      document->Layer().Active()->Pixel().Map(*Patterns[size_t(i % 2)]);
    }
    return document;
  }
};

std::unique_ptr<TZTKBitmap> Target(int32_t width, int32_t height) {
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetSize(width, height, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(*bitmap).Clear(TColorRGBA8{0, 0, 0, 0});
  return bitmap;
}

// A target whose tiles already hold memory, as a loop run again and again finds them: no run
// of the plain loop is charged for making them.
std::unique_ptr<TZTKBitmap> FilledTarget(int32_t width, int32_t height) {
  auto bitmap = Target(width, height);
  TZTKBitmapHelper(*bitmap).FillRectClipped(0, 0, width, height, TColorRGBA8{0, 0, 0, 0});
  return bitmap;
}

// The comparison: every tile of the destination cleared, then each layer's tile of the same
// number blended onto it with the Blend line routine at the layer's opacity.
void PlainComposite(const TDocumentData& document, TZTKBitmap& target, TZTKParallelMode mode) {
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)];
  TZTKTileManager& manager = *target.TileManager();
  TZTKParallel::ForEachTile(manager, {TZTKGetTileOption::Write}, mode, [&](pZTKTile tile) {
    std::memset(tile->Data, 0, tile->Size);
    const int32_t number = manager.FindTile(tile);
    for (int32_t i = 0; i < document.Layer().Count(); ++i) {
      const TZTKBitmap& pixel = document.Layer().GetLayer(i)->Pixel();
      const TZTKTileLock source(*pixel.TileManager(), number, {TZTKGetTileOption::Read});
      if (source.Tile() != nullptr)
        blend(source.Tile()->Data, tile->Data, uint32_t(tile->Width) * tile->Height, pixel.RealAlpha(), nullptr);
    }
  });
}

void ProcessCpuPerRun(benchmark::State& state, double milliseconds) {
  state.counters["process_cpu_ms"] = milliseconds / double(state.iterations());
}

void Pixels(benchmark::State& state, int64_t side) {
  state.SetItemsProcessed(int64_t(state.iterations()) * side * side * LayerCount);
}

// The elapsed and processor time of one run of work.
struct TRunTime {
  double Milliseconds = 0, CpuMilliseconds = 0;
};

template <class TWork>
TRunTime TimeRun(TWork work) {
  const auto start = std::chrono::steady_clock::now();
  const double cpu = ProcessCpuMilliseconds();
  work();
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          ProcessCpuMilliseconds() - cpu};
}

void Add(TRunTime& total, const TRunTime& run) {
  total.Milliseconds += run.Milliseconds;
  total.CpuMilliseconds += run.CpuMilliseconds;
}

// The work's ratios to the plain loop run beside it: elapsed and processor time.
void RatiosToPlainLoop(benchmark::State& state, const TRunTime& work, const TRunTime& loop) {
  state.counters["time_to_plain_loop"] = work.Milliseconds / loop.Milliseconds;
  state.counters["cpu_to_plain_loop"] = work.CpuMilliseconds / loop.CpuMilliseconds;
}

// Before each render, untimed, the plain loop on all threads composites the same document, so
// that the ratios to it come from runs side by side, under the same load.
void BM_Render8000(benchmark::State& state) {
  const TScene scene(8000);
  const auto document = scene.Document();
  const auto target = Target(8000, 8000);
  const auto plainTarget = FilledTarget(8000, 8000);
  TRunTime render, loop;
  for (auto _ : state) {
    state.PauseTiming();
    Add(loop, TimeRun([&] { PlainComposite(*document, *plainTarget, TZTKParallelMode::MultiThreaded); }));
    state.ResumeTiming();
    Add(render, TimeRun([&] { TDocumentDataRenderer(*document).RenderTo(*target, TRenderOptions::AutoImpasto, 255); }));
  }
  Pixels(state, 8000);
  RatiosToPlainLoop(state, render, loop);
}

void BM_PlainLoop8000(benchmark::State& state, TZTKParallelMode mode) {
  const TScene scene(8000);
  const auto document = scene.Document();
  const auto target = FilledTarget(8000, 8000);
  for (auto _ : state) PlainComposite(*document, *target, mode);
  Pixels(state, 8000);
}

void BM_RenderArea512(benchmark::State& state) {
  const TScene scene(8000);
  const auto document = scene.Document();
  const auto target = Target(512, 512);
  for (auto _ : state)
    TDocumentDataRenderer(*document).RenderTo({3000, 3000, 3512, 3512}, *target, TRenderOptions::AutoImpasto, 255);
  Pixels(state, 512);
}

// Each run merges a fresh document; making and freeing it is not timed. The merged layers'
// tiles are given back on the reclaimer's thread after the merge returns; the Reclaimed runs
// also time the wait until they are. Before each merge, untimed, the plain loop on all
// threads composites the same document, so that the ratios to it (merge ÷ loop, elapsed and
// processor time) come from runs side by side, under the same load.
void BM_Merge4000(benchmark::State& state, bool flatten, bool reclaimed) {
  const TScene scene(4000);
  const auto target = FilledTarget(4000, 4000);
  TRunTime merge, loop;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = scene.Document();
    Add(loop, TimeRun([&] { PlainComposite(*document, *target, TZTKParallelMode::MultiThreaded); }));
    state.ResumeTiming();
    Add(merge, TimeRun([&] {
      TLayerMerger merger(*document, LayerCount - 1);
      benchmark::DoNotOptimize(flatten ? merger.Flatten(QStringLiteral("Background"))
                                       : merger.MergeVisible(QStringLiteral("Background")));
      if (reclaimed) TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
    }));
    state.PauseTiming();
    TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
    document.reset();
    state.ResumeTiming();
  }
  Pixels(state, 4000);
  ProcessCpuPerRun(state, merge.CpuMilliseconds);
  RatiosToPlainLoop(state, merge, loop);
}

void BM_PlainLoop4000(benchmark::State& state, TZTKParallelMode mode) {
  const TScene scene(4000);
  const auto document = scene.Document();
  const auto target = FilledTarget(4000, 4000);
  const double start = ProcessCpuMilliseconds();
  for (auto _ : state) PlainComposite(*document, *target, mode);
  ProcessCpuPerRun(state, ProcessCpuMilliseconds() - start);
  Pixels(state, 4000);
}

void BM_CopyDocument(benchmark::State& state) {
  const TScene scene(int32_t(state.range(0)));
  const auto document = scene.Document();
  for (auto _ : state) {
    auto copy = TDocumentDataCopier(*document).CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer},
                                                      QString(), false, QString(), 100);
    state.PauseTiming();
    copy.reset();
    state.ResumeTiming();
  }
  const int64_t tiles = int64_t(document->Layer().GetLayer(0)->Pixel().TileManager()->NrTiles()) * LayerCount;
  state.counters["tiles"] = double(tiles);
  state.counters["per_tile"] =
      benchmark::Counter(double(tiles) * double(state.iterations()), benchmark::Counter::kIsRate |
                                                                          benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Render8000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainLoop8000, OneThread, TZTKParallelMode::SingleThreaded)
    ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainLoop8000, AllThreads, TZTKParallelMode::MultiThreaded)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RenderArea512)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK_CAPTURE(BM_Merge4000, Flatten, true, false)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_Merge4000, MergeVisible, false, false)
    ->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_Merge4000, FlattenReclaimed, true, true)
    ->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_Merge4000, MergeVisibleReclaimed, false, true)
    ->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainLoop4000, OneThread, TZTKParallelMode::SingleThreaded)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainLoop4000, AllThreads, TZTKParallelMode::MultiThreaded)
    ->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_CopyDocument)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
