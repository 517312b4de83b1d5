// Strokes through the brush engine's facade, beside libmypaint:
// - dabs per second of the circular brush, Cover "Soft", black at 100 %, spacing 25 %, on an
//   RGBA8 and an RGBA16 layer of 1024 x 1024, at sizes 5, 20, 100 and 500, with the
//   whole-pixel and the anti-aliased walk, the dab walk on one thread and on the pool; each
//   iteration is one stroke (start, one segment, stop, with its undo entry);
// - libmypaint's mypaint_surface_draw_dab on a fixed tiled surface of the same size, at the
//   same centres, radius (size / 2), hardness 0.5 and opacity 1, rendered by end_atomic
//   (run with OMP_NUM_THREADS=1 for one thread);
// - the time from PaintTo to the first repaint it asks for, and StopPainting of a stroke of
//   100 dabs;
// - the undo memory a stroke keeps: the tile records it leaves in the tile cache and the
//   tiles with pixels its undo entry holds (the touched ones).

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.TileCache.h"
#include "engine/ZTK.TileManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libmypaint/mypaint-fixed-tiled-surface.h>
}

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 1024;

struct TStrokeBench {
  std::unique_ptr<TDocumentData> Document;
  std::unique_ptr<TPaintCore> Engine;
  TPaintCorePaintSettings Settings;
  int64_t Dabs = 0;

  TStrokeBench(TZTKColorFormat format, uint16_t size, bool antiAlias) {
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
    Settings.BrushSettings.General_BrushCategory = 1;
    Settings.BrushSettings.Size_Size = size;
    Settings.BrushSettings.Spacing_Spacing = 25;
    Settings.BrushSettings.General_AntiAlias = antiAlias ? 1 : 0;
    Settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis, TRect&) { ++Dabs; };
  }
  ~TStrokeBench() {
    Engine.reset();
    Document.reset();
  }
  static TPaintCorePaintInput At(int32_t x, int32_t y) {
    return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x * 65536, y * 65536, 65536, 0, 0);
  }
};

// Arguments: format (0 RGBA8, 1 RGBA16), size, anti-aliased walk, pool.
void BM_PaintCoreStroke(benchmark::State& state) {
  const auto format = state.range(0) == 0 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGBA16;
  TStrokeBench bench(format, static_cast<uint16_t>(state.range(1)), state.range(2) != 0);
  PaintCoreDabWalk::ParallelMode = state.range(3) != 0 ? TZTKParallelMode::MultiThreaded : TZTKParallelMode::SingleThreaded;
  for (auto _ : state) {
    bench.Engine->StartPainting(bench.Settings, TStrokeBench::At(100, 512));
    bench.Engine->PaintTo(TStrokeBench::At(900, 512));
    bench.Engine->StopPainting(TStrokeBench::At(900, 512));
    // The history keeps every stroke otherwise.
    state.PauseTiming();
    bench.Document->History().Clear();
    state.ResumeTiming();
  }
  state.counters["dabs/s"] = benchmark::Counter(double(bench.Dabs), benchmark::Counter::kIsRate);
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
}

void StrokeArguments(benchmark::internal::Benchmark* b) {
  for (int64_t format : {0, 1})
    for (int64_t size : {5, 20, 100, 500})
      for (int64_t antiAlias : {0, 1})
        for (int64_t pool : {0, 1}) b->Args({format, size, antiAlias, pool});
}
BENCHMARK(BM_PaintCoreStroke)->Apply(StrokeArguments)->Unit(benchmark::kMicrosecond);

// The same dab centres as the whole-pixel walk of the engine places (spacing 25 %).
void BM_MyPaintDabs(benchmark::State& state) {
  const auto size = static_cast<float>(state.range(0));
  const float spacing = std::max(1.0f, 25 * size / 192.75f);
  std::vector<float> xs;
  for (float x = 100; x <= 900; x += std::ceil(spacing)) xs.push_back(x);
  MyPaintFixedTiledSurface* surface = mypaint_fixed_tiled_surface_new(Side, Side);
  MyPaintSurface* s = reinterpret_cast<MyPaintSurface*>(surface);
  int64_t dabs = 0;
  for (auto _ : state) {
    mypaint_surface_begin_atomic(s);
    for (float x : xs) mypaint_surface_draw_dab(s, x, 512, size / 2, 0, 0, 0, 1.0f, 0.5f, 1.0f, 1.0f, 0, 0, 0);
    MyPaintRectangle roi;
    mypaint_surface_end_atomic(s, &roi);
    dabs += int64_t(xs.size());
  }
  state.counters["dabs/s"] = benchmark::Counter(double(dabs), benchmark::Counter::kIsRate);
  mypaint_surface_unref(s);
}
BENCHMARK(BM_MyPaintDabs)->Arg(5)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_PaintCoreFirstRepaint(benchmark::State& state) {
  TStrokeBench bench(TZTKColorFormat::RGBA8, 100, true);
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
  TStrokeBench bench(TZTKColorFormat::RGBA8, 20, true);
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
