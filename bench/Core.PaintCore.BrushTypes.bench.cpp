// Strokes of each brush type through the brush engine: circular, airbrush, pixel, hairy and
// watercolour at sizes 10, 50, 200 and 500 on RGBA8 and RGBA16 layers of 1024 x 1024, a
// sine-shaped stroke of 2000 pen points at full pressure, spacing 25 %, black (dabs/s and
// Mpx/s, the dab areas painted per second). The airbrush (opacity 20 %) and the pixel brush
// beside libmypaint drawing the engine's dabs (same centres and radii) on a fixed tiled
// surface: soft at opacity 0.2 for the airbrush, hardness 1 for the pixel brush; the hairy
// brush as a ratio to the circular one of the same size and format, with the hit rate of its
// bristles' sub-pixel mask cache.
// The watercolour dab mask alone (size 100, flow 50, fringe 25, a fixed seed) with 25, 75 and
// 125 layers on 1, 2, 4 and 8 threads: ms per dab and the speed-up over one thread.

#include "bench/Core.PaintCore.BenchStroke.h"
#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/types/Core.PaintCore.BrushType.Airbrush.h"
#include "paintcore/types/Core.PaintCore.BrushType.Circular.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.h"
#include "paintcore/types/Core.PaintCore.BrushType.Pixel.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Helper.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.h"

#include <benchmark/benchmark.h>

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/global_control.h>
#pragma pop_macro("emit")

extern "C" {
#include <libmypaint/mypaint-fixed-tiled-surface.h>
}

#include <chrono>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t Side = 1024;
constexpr int32_t StrokePoints = 2000;

struct TDab {
  float X, Y, Radius;
  int64_t Pixels;
};

struct TTypeStroke : TBenchStroke {
  std::vector<TDab> Dabs;
  bool Record = true;

  TTypeStroke(TPaintCoreType type, TZTKColorFormat format, uint16_t size) : TBenchStroke(Side, format) {
    TPaintCoreBrushSettings& brush = Settings.BrushSettings;
    brush.General_BrushType = type;
    brush.General_BrushCategory = 1;
    brush.Size_Size = size;
    brush.Spacing_Spacing = 25;
    brush.Opacity_Opacity = type == TPaintCoreBrushTypeAirbrush::TypeID ? 20 : 100;
    Settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis, TRect& r) {
      if (Record)
        Dabs.push_back({(r.Left + r.Right) * 0.5f, (r.Top + r.Bottom) * 0.5f, r.Width() * 0.5f,
                        int64_t(r.Width()) * r.Height()});
    };
    AddPoints(StrokePoints, 60, Side / 2, Side - 120, 0, 200);
    Stroke();
    Record = false;
    Document->History().Clear();
  }
  int64_t Pixels() const {
    int64_t pixels = 0;
    for (const TDab& dab : Dabs) pixels += dab.Pixels;
    return pixels;
  }
};

// Dabs per second by type, format and size, for the ratios.
std::map<std::tuple<int64_t, int64_t, int64_t>, double>& Rates() {
  static std::map<std::tuple<int64_t, int64_t, int64_t>, double> rates;
  return rates;
}

double TimeStrokes(benchmark::State& state, TTypeStroke& stroke) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!stroke.Stroke()) state.SkipWithError("the stroke failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    stroke.Document->History().Clear();
    state.ResumeTiming();
  }
  return seconds;
}

// Arguments: type, format (0 RGBA8, 1 RGBA16), size.
void BM_BrushTypeStroke(benchmark::State& state) {
  const auto type = TPaintCoreType(state.range(0));
  const auto format = state.range(1) == 0 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGBA16;
  BenchEngine();
  TTypeStroke stroke(type, format, uint16_t(state.range(2)));
  const double seconds = TimeStrokes(state, stroke);
  const double dabs = double(stroke.Dabs.size()) * double(state.iterations());
  state.counters["dabs"] = double(stroke.Dabs.size());
  state.counters["dabs/s"] = dabs / seconds;
  state.counters["Mpx/s"] = double(stroke.Pixels()) * 1e-6 * double(state.iterations()) / seconds;
  Rates()[{state.range(0), state.range(1), state.range(2)}] = dabs / seconds;
  if (type == TPaintCoreBrushTypeHairyBrush::TypeID) {
    if (const auto circular = Rates().find({TPaintCoreBrushTypeCircular::TypeID, state.range(1), state.range(2)});
        circular != Rates().end())
      state.counters["rate_to_circular"] = dabs / seconds / circular->second;
    // The last stroke's look-ups in the bristles' sub-pixel mask cache.
    const auto& hairy =
        dynamic_cast<const TPaintCoreBrushTypeHairyBrush&>(*stroke.Engine->BrushOperators().GetType(type));
    const auto lookUps = double(hairy.CacheHits() + hairy.CacheMisses());
    if (lookUps > 0) state.counters["cache_hit_rate"] = double(hairy.CacheHits()) / lookUps;
  }
}

// libmypaint drawing the dabs of the engine's RGBA8 stroke of the type at the size.
void BM_MyPaintDabs(benchmark::State& state) {
  const auto type = TPaintCoreType(state.range(0));
  const int64_t size = state.range(1);
  BenchEngine();
  const std::vector<TDab> dabs = TTypeStroke(type, TZTKColorFormat::RGBA8, uint16_t(size)).Dabs;
  const bool airbrush = type == TPaintCoreBrushTypeAirbrush::TypeID;
  MyPaintFixedTiledSurface* surface = mypaint_fixed_tiled_surface_new(Side, Side);
  MyPaintSurface* s = reinterpret_cast<MyPaintSurface*>(surface);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    mypaint_surface_begin_atomic(s);
    for (const TDab& dab : dabs)
      mypaint_surface_draw_dab(s, dab.X, dab.Y, dab.Radius, 0, 0, 0, airbrush ? 0.2f : 1.0f, airbrush ? 0.3f : 1.0f,
                               1.0f, 1.0f, 0, 0, 0);
    MyPaintRectangle roi;
    mypaint_surface_end_atomic(s, &roi);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  mypaint_surface_unref(s);
  const double rate = double(dabs.size()) * double(state.iterations()) / seconds;
  state.counters["dabs/s"] = rate;
  if (const auto ours = Rates().find({state.range(0), 0, size}); ours != Rates().end())
    state.counters["engine_rate_ratio"] = ours->second / rate;
}

// Arguments: threads, layers.
void BM_WatercolorMaskThreads(benchmark::State& state) {
  const auto threads = std::size_t(state.range(0));
  const auto layers = int32_t(state.range(1));
  tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
  TPaintCoreRandom random;
  random.SetSeed(7);
  const TPaintCoreWatercolorPolygon base = PaintCoreWatercolor::MakeBasePolygon(100, 50, 25, random);
  double seconds = 0;
  for (auto _ : state) {
    random.SetSeed(11);
    const auto start = std::chrono::steady_clock::now();
    TPaintCoreBuffer mask =
        PaintCoreWatercolor::MakeWatercolorMask(base, 100, layers - PaintCoreWatercolor::LayerBase, random);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(mask.Data());
  }
  const double perDab = seconds / double(state.iterations());
  static std::map<int64_t, double> single;
  if (threads == 1) single[layers] = perDab;
  state.counters["ms/dab"] = perDab * 1e3;
  if (const auto one = single.find(layers); one != single.end()) state.counters["speed_up"] = one->second / perDab;
}

void TypeArguments(benchmark::internal::Benchmark* b) {
  for (int64_t type : {TPaintCoreBrushTypeCircular::TypeID, TPaintCoreBrushTypeAirbrush::TypeID,
                       TPaintCoreBrushTypePixel::TypeID, TPaintCoreBrushTypeHairyBrush::TypeID,
                       TPaintCoreBrushTypeWatercolor::TypeID})
    for (int64_t format : {0, 1})
      for (int64_t size : {10, 50, 200, 500}) b->Args({type, format, size});
}

void MyPaintArguments(benchmark::internal::Benchmark* b) {
  for (int64_t type : {TPaintCoreBrushTypeAirbrush::TypeID, TPaintCoreBrushTypePixel::TypeID})
    for (int64_t size : {10, 50, 200, 500}) b->Args({type, size});
}

}  // namespace

BENCHMARK(BM_BrushTypeStroke)->Apply(TypeArguments)->ArgNames({"type", "format", "size"})->MinTime(0.2)
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MyPaintDabs)->Apply(MyPaintArguments)->ArgNames({"type", "size"})->MinTime(0.2)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatercolorMaskThreads)
    ->ArgsProduct({{1, 2, 4, 8}, {25, 75, 125}})
    ->ArgNames({"threads", "layers"})
    ->MinTime(0.2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
