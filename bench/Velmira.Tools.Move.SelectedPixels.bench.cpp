// The move tool's move of selected pixels. The start on an 8192 x 8192 RGBA16 layer with the
// whole layer selected (the copy into the floating layer, which shares the copy's tiles, the
// history record and the clear of the source) against the copy of the selected pixels alone,
// which the start should barely exceed (goal: at most 1.2 times); and one pointer step of a
// 2000 x 2000 floating selection on a 4000 x 3000 document against one step of a layer drag of
// the same size, both with the rebuild of the area as the view at 1/4 shows it.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchPeer.h"
#include "document/Core.DocumentData.h"
#include "document/Velmira.ClipboardData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.ImageProjection.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/move/Velmira.Tools.Move.Layer.h"
#include "tools/move/Velmira.Tools.Move.Selection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

class TFreeInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Block(TInteractions, const TBlockExceptions&) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction) override { return false; }
};

struct TBenchDocument {
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TDataDocument> Document;
  TMoveToolServices Services;

  // One painted layer of width x height in a document of the mode; a selection of the
  // selected rectangle.
  TBenchDocument(int32_t docWidth, int32_t docHeight, TZTKColorMode mode, int32_t width, int32_t height,
                 const TRect& selected) {
    Document = std::make_shared<TDataDocument>(
        1, std::make_unique<TDocumentData>(QString(), docWidth, docHeight, 72, mode, false, QStringLiteral("Velmira")));
    TDocumentData& data = *Document->Data();
    const TZTKColorFormat format = data.ToColorFormat(TZTKColorFormat::RGBA8);
    data.Layer().NewPixel(QStringLiteral("Layer"), width, height, format, TColorRGBA8{40, 90, 200, 255}, 100,
                          TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    data.Selection().CreateMask(selected, ZTKChannel16Full);
    Documents->Documents.push_back(Document);
    Services = {Documents,
                std::make_shared<TFreeInteraction>(),
                std::make_shared<TStandInQuickInfo>(),
                std::make_shared<TStandInLocalization>(),
                std::make_shared<TStandInPreferences>(),
                std::make_shared<TTestMessenger>()};
  }
  TDocumentData& Data() const { return *Document->Data(); }
};

constexpr int32_t Side = 8192;

void BM_CopySelected(benchmark::State& state) {
  LargeBenchEngine();
  TBenchDocument bench(Side, Side, TZTKColorMode::RGB16, Side, Side, {0, 0, Side, Side});
  const TPeerClock clock;
  for (auto _ : state)
    benchmark::DoNotOptimize(CopyLayerToClipboardData(bench.Data(), bench.Data().Layer().Active()));
  RecordPeer("start", clock.SecondsPerIteration(state));
}
BENCHMARK(BM_CopySelected)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_StartMoving(benchmark::State& state) {
  LargeBenchEngine();
  TBenchDocument bench(Side, Side, TZTKColorMode::RGB16, Side, Side, {0, 0, Side, Side});
  TMoveToolMoveSelection mover(bench.Services);
  TPixelLayer* source = bench.Data().Layer().Active();
  std::chrono::duration<double> seconds{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    mover.StartMoving(1, source, {}, {}, TColorRGB8{255, 255, 255});
    seconds += std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    mover.StopMoving(1, false);
    THistoryItemRestoreOptions options;
    bench.Data().History().StepBack(options);
    state.ResumeTiming();
  }
  ReportVsPeer(state, "start", seconds.count() / double(state.iterations()));
}
BENCHMARK(BM_StartMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

constexpr int32_t Width = 4000, Height = 3000, Floating = 2000;
constexpr double ViewScale = 0.25;
// The area a step of one pixel changes.
constexpr TRect Moved{500, 500, 2501, 2500};

// One step of the floating selection, or of a plain layer drag of the same size, and the
// rebuild of the area it changed.
template <class TMover>
void DragStep(benchmark::State& state, TMover& mover, TBenchDocument& bench, TZTKImageProjection& projection) {
  int32_t step = 0;
  for (auto _ : state) {
    mover.UpdateMoving(1, {step & 1, 0}, false);
    projection.Invalidate(Moved);
    benchmark::DoNotOptimize(projection.Validate(ViewScale, Moved));
    ++step;
  }
  (void)bench;
}

void BM_LayerDragStep(benchmark::State& state) {
  LargeBenchEngine();
  TBenchDocument bench(Width, Height, TZTKColorMode::RGB8, Width, Height, {500, 500, 2500, 2500});
  bench.Data().Layer().NewPixel(QStringLiteral("Moved"), Floating, Floating, TZTKColorFormat::RGBA8,
                                TColorRGBA8{200, 90, 40, 255}, 100, TLayerColor::Default(), TZTKBlendMode::Blend,
                                false, -1);
  TPixelLayer* layer = bench.Data().Layer().Active();
  layer->SetLocation({500, 500, 2500, 2500});
  TZTKImageProjection projection(&bench.Data().Data(), TZTKColorFormat::RGBA8, TZTKTilePyramidQuality::Average);
  projection.Validate(ViewScale, {0, 0, Width, Height});
  TMoveToolMoveLayer mover(bench.Services);
  mover.StartMoving(1, layer, {}, {});
  const TPeerClock clock;
  DragStep(state, mover, bench, projection);
  RecordPeer("step", clock.SecondsPerIteration(state));
  mover.StopMoving(1, false);
}
BENCHMARK(BM_LayerDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SelectionDragStep(benchmark::State& state) {
  LargeBenchEngine();
  TBenchDocument bench(Width, Height, TZTKColorMode::RGB8, Width, Height, {500, 500, 2500, 2500});
  TZTKImageProjection projection(&bench.Data().Data(), TZTKColorFormat::RGBA8, TZTKTilePyramidQuality::Average);
  projection.Validate(ViewScale, {0, 0, Width, Height});
  TMoveToolMoveSelection mover(bench.Services);
  mover.StartMoving(1, bench.Data().Layer().Active(), {}, {}, TColorRGB8{255, 255, 255});
  const TPeerClock clock;
  DragStep(state, mover, bench, projection);
  ReportVsPeer(state, "step", clock.SecondsPerIteration(state));
  mover.StopMoving(1, false);
}
BENCHMARK(BM_SelectionDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
