// Strokes through the brush engine's facade, beside libmypaint:
// - a sine-shaped stroke of 2000 pen points across a 1024 x 1024 RGBA8 or RGBA16 layer, with
//   the circular brush, Cover "Soft", black, spacing 25 %, at sizes 5, 20, 100, 400 and 500,
//   with pressure driving size and opacity and random jitter; the anti-aliased walk or the
//   whole-pixel walk; the dab walk on the engine's pool or on one thread; and the same stroke
//   with every expression controller None (the brush's own size for every dab), for the
//   controllers' own cost and beside libmypaint at that one radius; each iteration is
//   one stroke (start, 1999 steps, stop, with its undo entry). Counters: dabs/s and Mpx/s (dab
//   areas painted per second);
// - the same stroke with the pool limited to 1, 2, 4 and 8 threads, against the walk on the
//   calling thread alone;
// - libmypaint's mypaint_surface_draw_dab on a fixed tiled surface of the same size, with the
//   dabs the engine placed in that stroke, with or without the expressions (the same centres
//   and radii), hardness 0.5 and opacity 1, rendered by end_atomic (run with
//   OMP_NUM_THREADS=1 for one thread);
// - the constant-size stroke on one thread and libmypaint's stroke of its dabs in turns, with
//   the median of libmypaint's time over the engine's;
// - the time from PaintTo to the first repaint it asks for, and StopPainting of a stroke of
//   100 dabs;
// - the undo memory a stroke keeps: the tile records it leaves in the tile cache and the
//   tiles with pixels its undo entry holds (the touched ones).

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libmypaint/mypaint-fixed-tiled-surface.h>
}

#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 1024;
constexpr int32_t StrokePoints = 2000;

// One dab as the engine placed it: its rectangle in the document.
struct TDab {
  float X, Y, Radius;
  int64_t Pixels;
};

struct TStrokeBench {
  std::unique_ptr<TDocumentData> Document;
  std::unique_ptr<TPaintCore> Engine;
  TPaintCorePaintSettings Settings;
  std::vector<TPaintCorePaintInput> Points;
  std::vector<TDab> Dabs;
  bool Record = false;

  TStrokeBench(TZTKColorFormat format, uint16_t size, bool expressions, bool antiAlias = true) {
    BenchEngine();
    InitCompositeTables();
    Document = std::make_unique<TDocumentData>(QString(), Side, Side, 72, ColorModeOf(format), false,
                                               QStringLiteral("Velmira 1.0"));
    Document->Layer().NewPixel(QStringLiteral("Layer"), Side, Side, format, {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend,
                               false, -1);
    Engine = std::make_unique<TPaintCore>(1);
    Engine->Initialize();
    Settings.Document = Document.get();
    Settings.Options = {TPaintCorePaintSettingsOption::Undo};
    TPaintCoreBrushSettings& brush = Settings.BrushSettings;
    brush.General_BrushCategory = 1;
    brush.General_AntiAlias = antiAlias ? 1 : 0;
    brush.Size_Size = size;
    brush.Spacing_Spacing = 25;
    brush.Jitter_Rate = 10;
    brush.Jitter_ScaleWithSize = 1;
    using C = TPaintCoreInputController;
    brush.Size_Controller = expressions ? C::Pressure : C::None;
    brush.Opacity_Controller = expressions ? C::Pressure : C::None;
    brush.Jitter_Controller = expressions ? C::Random : C::None;
    Settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis, TRect& r) {
      if (Record)
        Dabs.push_back({(r.Left + r.Right) * 0.5f, (r.Top + r.Bottom) * 0.5f, r.Width() * 0.5f,
                        int64_t(r.Width()) * r.Height()});
    };
    // A sine of two periods from left to right, the pressure rising and falling with it.
    for (int32_t i = 0; i < StrokePoints; ++i) {
      const double t = double(i) / (StrokePoints - 1);
      const double wave = std::sin(t * 4 * M_PI);
      Points.push_back(TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 0, 0,
                                                    float(0.3 + 0.7 * std::abs(wave)), 0.0f, 0.0f));
      Points.back().XPosition = TPaintCoreFixed((60 + t * (Side - 120)) * 65536);
      Points.back().YPosition = TPaintCoreFixed((Side / 2 + 200 * wave) * 65536);
    }
    // The dabs of one stroke, for the counters and for libmypaint.
    Record = true;
    Stroke();
    Record = false;
    Document->History().Clear();
  }
  ~TStrokeBench() {
    Engine.reset();
    Document.reset();
  }
  void Stroke() {
    Engine->StartPainting(Settings, Points.front());
    for (std::size_t i = 1; i < Points.size(); ++i) Engine->PaintTo(Points[i]);
    Engine->StopPainting(Points.back());
  }
  int64_t Pixels() const {
    int64_t pixels = 0;
    for (const TDab& dab : Dabs) pixels += dab.Pixels;
    return pixels;
  }
  static TPaintCorePaintInput At(int32_t x, int32_t y) {
    return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, 1.0f, 0.0f, 0.0f);
  }
};

void SetStrokeCounters(benchmark::State& state, int64_t dabs, int64_t pixels) {
  state.counters["dabs/s"] = benchmark::Counter(double(dabs) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["Mpx/s"] = benchmark::Counter(double(pixels) * 1e-6 * state.iterations(), benchmark::Counter::kIsRate);
}

// Arguments: format (0 RGBA8, 1 RGBA16), size, pool, expressions, walk (1 anti-aliased, 0
// whole pixels).
void BM_PaintCoreStroke(benchmark::State& state) {
  const auto format = state.range(0) == 0 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGBA16;
  PaintCoreDabWalk::ParallelMode = state.range(2) != 0 ? TZTKParallelMode::MultiThreaded : TZTKParallelMode::SingleThreaded;
  TStrokeBench bench(format, static_cast<uint16_t>(state.range(1)), state.range(3) != 0, state.range(4) != 0);
  for (auto _ : state) {
    bench.Stroke();
    // The history keeps every stroke otherwise.
    state.PauseTiming();
    bench.Document->History().Clear();
    state.ResumeTiming();
  }
  SetStrokeCounters(state, int64_t(bench.Dabs.size()), bench.Pixels());
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
}

void StrokeArguments(benchmark::internal::Benchmark* b) {
  for (int64_t format : {0, 1})
    for (int64_t size : {5, 20, 100, 400, 500}) {
      b->Args({format, size, 1, 1, 1});
      b->Args({format, size, 0, 1, 1});
      b->Args({format, size, 1, 0, 1});
      b->Args({format, size, 0, 1, 0});
      b->Args({format, size, 0, 0, 1});
      b->Args({format, size, 0, 0, 0});
    }
}
BENCHMARK(BM_PaintCoreStroke)->Apply(StrokeArguments)->UseRealTime()->Unit(benchmark::kMillisecond);

// The stroke of BM_PaintCoreStroke with the pool limited to a number of threads, 0 for the
// walk on the calling thread alone; speed_up against 0. One thread on the pool against 0 is
// the pool's own cost, and T1 / T8 against the serial share of the stroke that one thread
// shows gives how much of Amdahl's bound the machine's load leaves.
// Arguments: format (0 RGBA8, 1 RGBA16), size, threads, expressions.
void BM_PaintCoreStrokeThreads(benchmark::State& state) {
  const auto format = state.range(0) == 0 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGBA16;
  const int64_t threads = state.range(2);
  PaintCoreDabWalk::ParallelMode = threads > 0 ? TZTKParallelMode::MultiThreaded : TZTKParallelMode::SingleThreaded;
  const tbb::global_control limit(tbb::global_control::max_allowed_parallelism,
                                  std::size_t(std::max<int64_t>(threads, 1)));
  TStrokeBench bench(format, static_cast<uint16_t>(state.range(1)), state.range(3) != 0);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bench.Stroke();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    bench.Document->History().Clear();
    state.ResumeTiming();
  }
  SetStrokeCounters(state, int64_t(bench.Dabs.size()), bench.Pixels());
  const double perStroke = seconds / double(state.iterations());
  static std::map<std::array<int64_t, 3>, double> alone;
  const std::array<int64_t, 3> key{state.range(0), state.range(1), state.range(3)};
  if (threads == 0) alone[key] = perStroke;
  if (const auto one = alone.find(key); one != alone.end()) state.counters["speed_up"] = one->second / perStroke;
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
}
BENCHMARK(BM_PaintCoreStrokeThreads)
    ->ArgsProduct({{0, 1}, {100, 400, 500}, {0, 1, 2, 4, 8}, {1, 0}})
    ->ArgNames({"format", "size", "threads", "expressions"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The dabs on libmypaint's surface, rendered by end_atomic.
void MyPaintDraw(MyPaintSurface* s, const std::vector<TDab>& dabs) {
  mypaint_surface_begin_atomic(s);
  for (const TDab& dab : dabs)
    mypaint_surface_draw_dab(s, dab.X, dab.Y, dab.Radius, 0, 0, 0, 1.0f, 0.5f, 1.0f, 1.0f, 0, 0, 0);
  MyPaintRectangle roi;
  mypaint_surface_end_atomic(s, &roi);
}

// libmypaint with the dabs of the engine's RGBA8 stroke at the size, of the walk (1
// anti-aliased, 0 whole pixels), with the pen's expressions (1) or at the constant size (0).
void BM_MyPaintStroke(benchmark::State& state) {
  TStrokeBench bench(TZTKColorFormat::RGBA8, static_cast<uint16_t>(state.range(0)), state.range(2) != 0,
                     state.range(1) != 0);
  MyPaintFixedTiledSurface* surface = mypaint_fixed_tiled_surface_new(Side, Side);
  MyPaintSurface* s = reinterpret_cast<MyPaintSurface*>(surface);
  for (auto _ : state) MyPaintDraw(s, bench.Dabs);
  SetStrokeCounters(state, int64_t(bench.Dabs.size()), bench.Pixels());
  mypaint_surface_unref(s);
}
BENCHMARK(BM_MyPaintStroke)
    ->ArgsProduct({{5, 20, 100, 400, 500}, {1, 0}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The constant-size stroke of BM_PaintCoreStroke on one thread and libmypaint's stroke of its
// dabs (BM_MyPaintStroke's), one after the other in every iteration, so that both meet the
// same load of a shared machine: vs_mypaint is the median over the iterations of libmypaint's
// time over the engine's. The time is the engine's. Arguments: format (0 RGBA8, 1 RGBA16),
// size, walk (1 anti-aliased, 0 whole pixels).
void BM_PaintCoreAgainstMyPaint(benchmark::State& state) {
  const auto format = state.range(0) == 0 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGBA16;
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::SingleThreaded;
  TStrokeBench bench(format, static_cast<uint16_t>(state.range(1)), false, state.range(2) != 0);
  MyPaintFixedTiledSurface* surface = mypaint_fixed_tiled_surface_new(Side, Side);
  MyPaintSurface* s = reinterpret_cast<MyPaintSurface*>(surface);
  using TClock = std::chrono::steady_clock;
  std::vector<double> ratios;
  for (auto _ : state) {
    const TClock::time_point start = TClock::now();
    bench.Stroke();
    const TClock::time_point ours = TClock::now();
    MyPaintDraw(s, bench.Dabs);
    const TClock::time_point theirs = TClock::now();
    bench.Document->History().Clear();
    const double engine = std::chrono::duration<double>(ours - start).count();
    state.SetIterationTime(engine);
    ratios.push_back(std::chrono::duration<double>(theirs - ours).count() / engine);
  }
  if (!ratios.empty()) {
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2), ratios.end());
    state.counters["vs_mypaint"] = ratios[ratios.size() / 2];
  }
  SetStrokeCounters(state, int64_t(bench.Dabs.size()), bench.Pixels());
  mypaint_surface_unref(s);
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
}
BENCHMARK(BM_PaintCoreAgainstMyPaint)
    ->ArgsProduct({{0, 1}, {5, 20, 100, 400, 500}, {1, 0}})
    ->ArgNames({"format", "size", "walk"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PaintCoreFirstRepaint(benchmark::State& state) {
  TStrokeBench bench(TZTKColorFormat::RGBA8, 100, false);
  using TClock = std::chrono::steady_clock;
  TClock::time_point first;
  bool seen = false;
  bench.Settings.RepaintDocument = [&](TPaintCorePaintSettingsRepaintAxis, TRect&) {
    if (!seen) first = TClock::now();
    seen = true;
  };
  for (auto _ : state) {
    bench.Engine->StartPainting(bench.Settings, TStrokeBench::At(100, 512));
    seen = false;
    const TClock::time_point start = TClock::now();
    bench.Engine->PaintTo(TStrokeBench::At(101, 512));
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
    bench.Engine->StopPainting(TStrokeBench::At(900, 512));
    bench.Document->History().Clear();
  }
}
BENCHMARK(BM_PaintCoreFirstRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PaintCoreStopPainting(benchmark::State& state) {
  TStrokeBench bench(TZTKColorFormat::RGBA8, 20, false);
  TZTKTileCache& cache = *BenchEngine().Cache();
  int64_t tiles = 0, saved = 0, strokes = 0;
  const int32_t layer = bench.Document->Layer().Active()->ID();
  for (auto _ : state) {
    state.PauseTiming();
    const uint64_t before = cache.TileCount();
    bench.Engine->StartPainting(bench.Settings, TStrokeBench::At(100, 512));
    bench.Engine->PaintTo(TStrokeBench::At(500, 512));
    state.ResumeTiming();
    bench.Engine->StopPainting(TStrokeBench::At(900, 512));
    state.PauseTiming();
    // The stroke's undo entry keeps the touched tiles as they were; the layer has copies.
    tiles += int64_t(cache.TileCount() - before);
    const THistoryEntry* entry = bench.Document->History().Entries(bench.Document->History().EntryCount() - 1);
    const TPixelDataItem* item = entry->HistoryItem()->PixelLayerData().Item(layer, TPixelDataItemContent::Pixel);
    TZTKTileManager& kept = *item->Data;
    for (int32_t n = 0; n < kept.NrTiles(); ++n) {
      pZTKTile tile = kept.GetTile(n, {});
      if (tile != nullptr && tile->Has(TZTKTileFlag::Valid)) ++saved;
    }
    ++strokes;
    bench.Document->History().Clear();
    state.ResumeTiming();
  }
  // Tile records the stroke leaves in the cache (with or without pixels), and the tiles with
  // pixels its undo entry keeps.
  state.counters["tile records/stroke"] = double(tiles) / double(strokes);
  state.counters["undo tiles/stroke"] = double(saved) / double(strokes);
  state.counters["undo KiB/stroke"] = double(saved) / double(strokes) * 64 * 64 * 4 / 1024;
}
BENCHMARK(BM_PaintCoreStopPainting)->Unit(benchmark::kMicrosecond);

}  // namespace
