// The projection of a document of ten 4000 x 3000 RGBA8 layers in mixed blend modes: a full
// validation of level 0 on one thread and on the engine's pool (the pool's run reports its
// speed-up over the single-threaded one), and the time from a 256 x 256 change of a layer to
// its rebuilt pyramid levels, as a view at 1/16 shows them.

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Configuration.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/ZTK.ImageProjection.h"
#include "tests/view/ZTK.BigDocument.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

// The document and its projection for one benchmark. One memory manager may run at a time, so
// the scene starts its own (with room for the whole document) only when none runs yet, and
// stops it again when the benchmark ends.
struct TScene {
  QTemporaryDir SwapFolder;
  std::unique_ptr<TZTKMemoryManager> Manager;
  std::unique_ptr<TBigDocument> Big;
  std::unique_ptr<TZTKImageProjection> Projection;

  TScene() {
    InitCompositeTables();
    if (MemoryManager() == nullptr) {
      Manager = std::make_unique<TZTKMemoryManager>();
      Manager->SetTempDir(SwapFolder.path());
      Manager->SetMaxMemoryByte(int64_t(3) << 30);
      Manager->Initialize();
    }
    Big = std::make_unique<TBigDocument>();
    Projection = std::make_unique<TZTKImageProjection>(&Big->Document, TZTKColorFormat::RGBA8,
                                                        TZTKTilePyramidQuality::Average);
  }
};

constexpr TRect kWhole{0, 0, TBigDocument::Width, TBigDocument::Height};

// Seconds per single-threaded validation, for the pool's speed-up.
double GSingleThreadedSeconds = 0;

void BM_ValidateDocument(benchmark::State& state, TZTKParallelMode mode) {
  TScene bench;
  const TZTKParallelMode previous = ParallelModePyramid;
  ParallelModePyramid = mode;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Projection->Invalidate(kWhole);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(bench.Projection->Validate(1, kWhole));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ParallelModePyramid = previous;
  seconds /= double(state.iterations());
  if (mode == TZTKParallelMode::SingleThreaded) {
    GSingleThreadedSeconds = seconds;
  } else if (GSingleThreadedSeconds > 0) {
    state.counters["speed_up"] = GSingleThreadedSeconds / seconds;
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kWhole.Width() * kWhole.Height());
}

void BM_RebuildAfterChange(benchmark::State& state) {
  TScene bench;
  const TZTKParallelMode previous = ParallelModePyramid;
  ParallelModePyramid = TZTKParallelMode::MultiThreaded;
  const TRect change{1000, 1000, 1256, 1256};
  bench.Projection->Validate(1.0 / 16, kWhole);
  uint8_t shade = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TZTKBitmapHelper(bench.Big->Layers[0]->Pixel())
        .FillRect(change.Left, change.Top, change.Right, change.Bottom, TColorRGBA8{shade, 0, 0, 255});
    ++shade;
    state.ResumeTiming();
    bench.Projection->Invalidate(change);
    benchmark::DoNotOptimize(bench.Projection->Validate(1.0 / 16, change));
  }
  ParallelModePyramid = previous;
}

}  // namespace

BENCHMARK_CAPTURE(BM_ValidateDocument, SingleThreaded, TZTKParallelMode::SingleThreaded)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ValidateDocument, MultiThreaded, TZTKParallelMode::MultiThreaded)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RebuildAfterChange)->Unit(benchmark::kMicrosecond)->UseRealTime();
