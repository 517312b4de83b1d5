// A long smoothed freehand stroke through the brush tool's interpolator: 5000 and 50000 pen
// points along a Lissajous curve (about a pixel apart, one millisecond apart) with smoothing
// on (distance 50), a round brush of size 3 on a 1024 x 1024 RGBA8 layer. The smoothing
// history grows with the stroke, so the cost per point must stay flat: compare the points per
// second (items_per_second) of both lengths. Beside it the same stroke with smoothing off.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Brush.Interpolator.Freehand.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 1024;

class TBenchPreferences : public IPreferences {
public:
  explicit TBenchPreferences(bool smoothing) : FSmoothing(smoothing) {}
  bool LoadFrom(const QString&) override { return false; }
  bool SaveTo(const QString&) override { return false; }
  TVariantValue GetValue(TPreferencesEntry entry) const override {
    return entry == TPreferencesEntry::BrushSmoothing ? TVariantValue(FSmoothing) : TVariantValue();
  }
  void SetValue(TPreferencesEntry, const TVariantValue&) override {}

private:
  bool FSmoothing;
};

class TBenchVariant : public IBrushToolBrushVariant {
public:
  TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) const override {
    TPaintCorePaintSettings settings;
    settings.Document = document;
    settings.Options = {TPaintCorePaintSettingsOption::Undo};
    settings.BrushSettings.Size_Size = 3;
    return settings;
  }
  uint8_t GetSmoothing() const override { return 50; }
};

void BM_SmoothedStroke(benchmark::State& state) {
  const auto count = int32_t(state.range(0));
  const bool smoothing = state.range(1) != 0;
  BenchEngine();
  InitCompositeTables();
  TDocumentData document(QString(), Side, Side, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira 1.0"));
  document.Layer().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                            TZTKBlendMode::Blend, false, -1);
  document.History().Clear();
  TPaintCore engine(1);
  engine.Initialize();
  auto preferences = std::make_shared<TBenchPreferences>(smoothing);
  TPaintingToolRepainter repainter(preferences);
  TBenchVariant variant;
  TBrushToolInterpolatorFreehand freehand(engine, variant, repainter, preferences, nullptr);

  std::vector<TBrushToolPointData> points;
  for (int32_t i = 0; i < count; ++i) {
    const double x = 512 + 480 * std::sin(i * 0.0021), y = 512 + 480 * std::sin(i * 0.0029 + 0.5);
    points.push_back({uint32_t(i), TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, FloatToFixed(float(x)),
                                                                 FloatToFixed(float(y)), 65536, 0, 0)});
  }
  for (auto _ : state) {
    freehand.StartPoint(&document, points.front(), TToolMouseEventSource::Mouse);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) freehand.PaintToPoint(points[i]);
    freehand.StopPoint(points.back());
  }
  state.SetItemsProcessed(int64_t(count) * state.iterations());
}
BENCHMARK(BM_SmoothedStroke)
    ->Args({5000, 1})
    ->Args({50000, 1})
    ->Args({5000, 0})
    ->Args({50000, 0})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
