// The selection tool's costs against their peers: the hit test of a point against reading the
// same mask pixel through a tile held for the whole loop, and a large feathered, anti-aliased
// ellipse on 16 bits against combining a ready mask of its size alone.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TDocumentData> SelectedDocument(int32_t side, TZTKColorMode mode) {
  auto data = std::make_unique<TDocumentData>(QString(), side, side, 72, mode, false, QStringLiteral("Velmira"));
  data->Selection().CreateMask({0, 0, side, side}, ZTKChannel16Full);
  return data;
}

// A million hit tests spread over one 64 x 64 tile of the mask.
void BM_IsPointInSelection(benchmark::State& state) {
  LargeBenchEngine();
  const auto data = SelectedDocument(256, TZTKColorMode::RGB8);
  for (auto _ : state) {
    int64_t inside = 0;
    for (int32_t i = 0; i < 1000000; ++i)
      inside += IsPointInSelection(data.get(), {i & 63, (i >> 6) & 63});
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BM_IsPointInSelection)->Unit(benchmark::kMillisecond);

void BM_HeldTileRead(benchmark::State& state) {
  LargeBenchEngine();
  const auto data = SelectedDocument(256, TZTKColorMode::RGB8);
  TZTKTileManager& tiles = *data->Selection().Mask().TileManager();
  for (auto _ : state) {
    const TZTKTileLock held(tiles, 0, TZTKGetTileOptions{TZTKGetTileOption::Read});
    const uint8_t* pixels = held.Tile()->Data;
    int64_t inside = 0;
    for (int32_t i = 0; i < 1000000; ++i)
      inside += pixels[((i >> 6) & 63) * ZTKTileSize + (i & 63)] > 128;
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BM_HeldTileRead)->Unit(benchmark::kMillisecond);

constexpr int32_t EllipseSide = 8000;

void BM_FeatheredEllipse16(benchmark::State& state) {
  LargeBenchEngine();
  for (auto _ : state) {
    const auto mask = BuildShapeMask({EllipseSide, EllipseSide}, TZTKColorFormat::Gray16, TSelectionToolShape::Ellipse,
                                     50, true);
    benchmark::DoNotOptimize(mask.get());
  }
}
BENCHMARK(BM_FeatheredEllipse16)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AddMaskAlone16(benchmark::State& state) {
  LargeBenchEngine();
  const int32_t side = EllipseSide + 2 * ShapeMaskMargin(50);
  TZTKBitmap mask;
  mask.SetSize(side, side, TZTKColorFormat::Gray16);
  for (auto _ : state) {
    TDocumentData data(QString(), EllipseSide, EllipseSide, 72, TZTKColorMode::RGB16, false, QStringLiteral("Velmira"));
    data.Selection().AddMask({0, 0, side, side}, mask, TZTKSelectionAddMode::Normal, TSelectionTrimMode::Auto);
  }
}
BENCHMARK(BM_AddMaskAlone16)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
