// The layer commands against the work they are built on: FlattenLayer of 20 RGBA8 layers of
// 4096 x 4096 (with its undo entry) against TLayerMerger::Flatten of the same document alone,
// each also with the processor time of all threads per run (process_cpu_ms);
// and the resident memory DeleteLayer adds when it deletes an 8192 x 8192 RGBA8 layer (its
// undo entry keeps the pixels), reported as a share of the layer's pixel bytes.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchProcessTime.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.FlattenLayer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Merger.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int32_t FlattenSide = 4096, FlattenLayers = 20, DeleteSide = 8192;

class TEnoughResources : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

// Layers of the side, each filled with its own half-transparent colour, over a white
// background; with a history of ten entries.
std::shared_ptr<IDocument> LayeredDocument(int32_t side, int32_t layers) {
  LargeBenchEngine();
  auto data = std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 10,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  for (int32_t i = 0; i < layers; ++i) {
    data->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                           TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TZTKBitmapHelper(data->Layer().Active()->Pixel())
        .Clear(TColorRGBA8{uint8_t(i * 12), uint8_t(255 - i * 12), uint8_t(i * 5), 128});
  }
  return std::make_shared<TDataDocument>(1, std::move(data));
}

void BM_FlattenLayerCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto parameter = std::make_shared<TFlattenLayerCommandParameter>();
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = LayeredDocument(FlattenSide, FlattenLayers);
    TFlattenLayerCommand command(localization, check);
    state.ResumeTiming();
    const double start = ProcessCpuMilliseconds();
    benchmark::DoNotOptimize(command.CanExecute(document, parameter) == TCanExecuteResult::Ok &&
                             command.Execute(document, parameter));
    cpu += ProcessCpuMilliseconds() - start;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.counters["process_cpu_ms"] = cpu / double(state.iterations());
}

void BM_MergerFlattenAlone(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = LayeredDocument(FlattenSide, FlattenLayers);
    state.ResumeTiming();
    const double start = ProcessCpuMilliseconds();
    benchmark::DoNotOptimize(TLayerMerger(*document->Data(), 0).Flatten(QStringLiteral("Background")));
    cpu += ProcessCpuMilliseconds() - start;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.counters["process_cpu_ms"] = cpu / double(state.iterations());
}

int64_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return int64_t(resident) * sysconf(_SC_PAGESIZE);
}

void BM_DeleteLayerResidentMemory(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  double added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = LayeredDocument(DeleteSide, 1);
    TDeleteLayerCommand command(localization);
    auto parameter = std::make_shared<TDeleteLayerCommandParameter>(1, false);
    const int64_t before = ResidentBytes();
    state.ResumeTiming();
    benchmark::DoNotOptimize(command.CanExecute(document, parameter) == TCanExecuteResult::Ok &&
                             command.Execute(document, parameter));
    state.PauseTiming();
    added = double(ResidentBytes() - before);
    document.reset();
    state.ResumeTiming();
  }
  const double pixelBytes = double(DeleteSide) * DeleteSide * 4;
  state.counters["added_bytes"] = added;
  state.counters["added_per_pixel_byte"] = added / pixelBytes;
}

}  // namespace

BENCHMARK(BM_FlattenLayerCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergerFlattenAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteLayerResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
