// Watercolour strokes that mostly miss the layer: three pen points on a 48 x 40 document with
// a 48 x 48 RGBA8 layer, size 255, spacing 1 %, working rate 50, the shape of the slowest
// inputs the engine's fuzzing finds: "Around" passes the layer far off, "Near" closer, no
// dab on it in either; "Off" crosses it, most dabs partly on it. Beside them the crossing stroke on a 1000 x 1000
// layer that holds every dab whole, as the cost of the dabs themselves.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

struct TOffLayerStroke {
  std::shared_ptr<TDocumentData> Document;
  std::unique_ptr<TPaintCore> Engine;
  TPaintCorePaintSettings Settings = TPaintCorePaintSettings::Default();
  std::vector<TPaintCorePaintInput> Points;

  // A document of width x height whose layer has side; the stroke moved by offset.
  TOffLayerStroke(int32_t width, int32_t height, int32_t side, int32_t offset,
                  std::initializer_list<std::pair<int, int>> points) {
    InitCompositeTables();
    Document = std::make_shared<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, false,
                                               QStringLiteral("Velmira 1.0"));
    Document->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, {10, 20, 30, 200}, 100, {},
                               TZTKBlendMode::Blend, false, -1);
    Engine = std::make_unique<TPaintCore>(1);
    Engine->Initialize();
    Settings.Document = Document.get();
    Settings.Options = {TPaintCorePaintSettingsOption::Undo};
    TPaintCoreBrushSettings& brush = Settings.BrushSettings;
    brush.General_BrushType = TPaintCoreBrushTypeWatercolor::TypeID;
    brush.General_BrushCategory = 1;
    brush.Size_Size = 255;
    brush.Spacing_Spacing = 1;
    brush.Water_Rate = 50;
    for (const auto& [x, y] : points) {
      Points.push_back(TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 0, 0, 1.0f, 0.0f, 0.0f));
      Points.back().XPosition = TPaintCoreFixed((x + offset) * 65536);
      Points.back().YPosition = TPaintCoreFixed((y + offset) * 65536);
    }
  }
  ~TOffLayerStroke() {
    Engine.reset();
    Document.reset();
  }
  TOffLayerStroke(const TOffLayerStroke&) = delete;
  TOffLayerStroke& operator=(const TOffLayerStroke&) = delete;

  double Milliseconds() {
    Engine->Random().SetSeed(11);
    const auto start = std::chrono::steady_clock::now();
    bool ok = Engine->StartPainting(Settings, Points.front());
    for (size_t i = 1; ok && i < Points.size(); ++i) ok = Engine->PaintTo(Points[i]);
    ok = Engine->StopPainting(Points.back()) && ok;
    if (!ok) std::abort();
    Document->History().Clear();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
};

// Around the layer, 380 to 500 pixels off it: no dab reaches it.
constexpr std::initializer_list<std::pair<int, int>> Around = {{-480, -420}, {500, -400}, {500, 460}};
// Around it closer, 130 to 500 pixels off: no dab reaches it, but many could have.
constexpr std::initializer_list<std::pair<int, int>> Near = {{-480, -400}, {500, -380}, {-480, 300}};
// Across it: most dabs reach it in part.
constexpr std::initializer_list<std::pair<int, int>> Across = {{-200, -160}, {250, -100}, {-120, 210}};

// A stroke of the points on a 48 x 48 layer of a 48 x 40 document, or with onLarge on a
// 1000 x 1000 layer, moved into its middle.
void BM_WatercolorStroke(benchmark::State& state, std::initializer_list<std::pair<int, int>> points, bool onLarge) {
  LargeBenchEngine();
  TOffLayerStroke stroke(onLarge ? 1000 : 48, onLarge ? 1000 : 40, onLarge ? 1000 : 48, onLarge ? 500 : 0, points);
  for (auto _ : state) state.SetIterationTime(stroke.Milliseconds() / 1e3);
}

BENCHMARK_CAPTURE(BM_WatercolorStroke, AroundLayer, Around, false)
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WatercolorStroke, NearLayer, Near, false)
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WatercolorStroke, OffLayer, Across, false)
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WatercolorStroke, OnLayer, Across, true)
    ->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
