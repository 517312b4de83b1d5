// The crop tool's crop of a 20-layer 8192 x 8192 document to 6000 x 6000 (its history entry,
// event item and published changes included) against the document resizer alone making the
// same cut of the same document. Each iteration cuts a fresh document, made outside the timing.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchPeer.h"
#include "document/Core.DocumentData.Resizer.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.DocumentSnapshot.h"
#include "tools/crop/Velmira.Tools.Crop.Crop.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int32_t Side = 8192;
// Right and bottom are exclusive here: 7000 - 1000 gives the 6000 x 6000 result.
constexpr TRect Cut{1000, 1000, 7000, 7000};
constexpr int32_t LayerSide = 1024;

// Says yes whatever the amount or size asked about, so a refusal from it can't cut the timed work
// short.
class TAmpleCheck : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

// A painted background and 19 painted 1024 x 1024 layers spread over the canvas.
std::unique_ptr<TDocumentData> LayeredDocument() {
  auto data = std::make_unique<TDocumentData>(QString(), Side, Side, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8,
                                              false, QString());
  TLayerAccess& layers = data->Layer();
  layers.NewBackground(QStringLiteral("Background"), TColorRGB8{200, 210, 220}, TLayerColor::Default());
  PaintPattern(layers.GetLayer(0)->Pixel(), 1);
  // Layer i sits i * 350 pixels down the diagonal, so the cut meets the layers in two ways: 3 to
  // 17 lie wholly inside it (layer 3 spans 1050 to 2074, layer 17 5950 to 6974), while 1, 2, 18
  // and 19 straddle an edge, as layer 1 does from 350 to 1374. Layer 19 ends at 7674, still on the
  // canvas.
  for (int32_t i = 1; i < 20; ++i) {
    layers.NewPixel(QStringLiteral("Layer %1").arg(i), LayerSide, LayerSide, TZTKColorFormat::RGBA8,
                    TColorRGBA8{uint8_t(i * 10), 20, 30, 255}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false,
                    i);
    const float at = float(i * 350);
    layers.Active()->SetLocation({at, at, at + LayerSide, at + LayerSide});
    // The pattern argument runs from 2 to 20 after the background's 1, so no two layers share a
    // value.
    PaintPattern(layers.Active()->Pixel(), uint32_t(i) + 1);
  }
  return data;
}

void BM_ResizerAlone(benchmark::State& state) {
  LargeBenchEngine();
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TDocumentData> data = LayeredDocument();
    state.ResumeTiming();
    // A clock of its own beside the library's, because the mean in seconds is handed on to the
    // peer record below.
    const auto start = std::chrono::steady_clock::now();
    TDocumentDataResizer resizer(*data);
    // The offset moves the old canvas against the new one: -1000, -1000 brings document point
    // (1000, 1000) to the origin.
    benchmark::DoNotOptimize(
        resizer.Resize(int32_t(Cut.Width()), int32_t(Cut.Height()), TPoint{-Cut.Left, -Cut.Top}, TColorRGB8{}));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    data.reset();
    state.ResumeTiming();
  }
  // Filed under "crop", the key BM_CropToolCrop compares itself with, so this benchmark has to be
  // registered and run first.
  RecordPeer("crop", seconds / double(state.iterations()));
}
BENCHMARK(BM_ResizerAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CropToolCrop(benchmark::State& state) {
  LargeBenchEngine();
  auto documents = std::make_shared<TDataDocuments>();
  // One tool serves the whole run; the iterations swap the document in the shared list under it.
  TCropToolCrop crop(documents, std::make_shared<TAmpleCheck>(), std::make_shared<TQuietProgress>(),
                     std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>());
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_shared<TDataDocument>(1, LayeredDocument());
    // The id 1 given to the document is the one passed to Crop below.
    documents->Documents = {document};
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(crop.Crop(1, Cut, TColorRGB8{}));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    // The list and the local each hold a reference. Dropping both while paused keeps the teardown
    // from running at the end of the loop body, where timing is on again.
    documents->Documents.clear();
    document.reset();
    state.ResumeTiming();
  }
  ReportVsPeer(state, "crop", seconds / double(state.iterations()));
}
BENCHMARK(BM_CropToolCrop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
