// The gradient tool's fill of a 4000 x 4000 layer (RGBA8 and RGBA16) along a diagonal line,
// per shape (linear, radial, conical, square), through the renderer and the per-pixel merge,
// against AGG's span_gradient with a gradient_lut into an 8-bit BGRA buffer. Wall-clock times:
// ours runs clip-parallel on the engine's pool, AGG on one thread.

#include "bench/Core.Gradient.BenchAgg.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "tools/Velmira.Tools.Gradient.Iterator.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int32_t GradientSide = 4000;

// Static locals die in reverse order, so the manager goes before the folder holding its swap
// files. The limit is 1024 << 20 bytes, or 1 GiB.
TZTKMemoryManager& GradientEngine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(1024) << 20);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

// Indexed by the "shape" argument. The order has to match the switch in BM_AGG, or rows with the
// same number would compare different shapes.
const TGradientType GradientShapes[] = {TGradientType::Linear, TGradientType::Radial, TGradientType::ConicalAsym,
                                        TGradientType::Square};

void BM_Velmira(benchmark::State& state) {
  GradientEngine();
  const bool deep = state.range(1) != 0;
  const TZTKColorMode mode = deep ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8;
  // Made once outside the loop, so later iterations fill a layer that already holds the gradient.
  // The document's mode and the layer's format both follow the deep flag and must agree.
  auto doc = std::make_unique<TDocumentData>(QString(), GradientSide, GradientSide, 72, mode, false,
                                             QStringLiteral("Bench"));
  doc->Layer().NewPixel(QStringLiteral("Layer"), GradientSide, GradientSide,
                        deep ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8, {40, 80, 120, 255}, 100, {},
                        TZTKBlendMode::Blend, false, -1);
  const TGradientData gradient =
      TGradientData::Create(GradientShapes[state.range(0)], 0, TGradientBlendMode::Plain);
  // Runs from (1000, 1000) to (3000, 3000), about 2828 pixels at 45 degrees.
  const TRect line{GradientSide / 4, GradientSide / 4, GradientSide * 3 / 4, GradientSide * 3 / 4};
  for (auto _ : state) {
    TGradientToolIterator::Process(doc.get(), 0, line, 255, false, {0, 0, 255}, {255, 0, 0}, gradient, {});
    // The result lands in the document's own storage with no pointer at hand here, so the barrier
    // covers memory as a whole.
    benchmark::ClobberMemory();
  }
  // Counts 16,000,000 pixels per iteration, so the reported rate reads as pixels per second.
  state.SetItemsProcessed(state.iterations() * int64_t(GradientSide) * GradientSide);
}

void BM_AGG(benchmark::State& state) {
  std::vector<uint8_t> pixels(size_t(GradientSide) * GradientSide * 4, 0xFF);
  TAggLut lut;
  // The table is computed by build_lut from the stops present at that moment, so both must be
  // added before it.
  lut.remove_all();
  lut.add_color(0, agg::rgba8(255, 0, 0, 255));
  lut.add_color(1, agg::rgba8(0, 0, 255, 255));
  lut.build_lut();
  const double centre = GradientSide / 4.0;
  agg::trans_affine mtx;
  // Rotation first, then the shift. The other way round the shift would be rotated too, and the
  // start would land near (0, 1414) instead of (1000, 1000).
  mtx *= agg::trans_affine_rotation(45 * agg::pi / 180);
  mtx *= agg::trans_affine_translation(centre, centre);
  // The span generator goes from pixel to gradient space, hence the inverse: (1000, 1000) maps to
  // (0, 0) and (3000, 3000) to about (2828, 0).
  mtx.invert();
  // Gives 2800, close to the 2828 pixels of the line in BM_Velmira.
  const double length = GradientSide * 0.7;
  for (auto _ : state) {
    // The gradient functions are distinct types, so each case makes its own AggFill call; default
    // takes shape 3.
    switch (state.range(0)) {
      case 0: AggFill(pixels, GradientSide, agg::gradient_x(), lut, mtx, length); break;
      case 1: AggFill(pixels, GradientSide, agg::gradient_radial_d(), lut, mtx, length); break;
      case 2: AggFill(pixels, GradientSide, agg::gradient_conic(), lut, mtx, length); break;
      default: AggFill(pixels, GradientSide, agg::gradient_diamond(), lut, mtx, length); break;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(GradientSide) * GradientSide);
}

}  // namespace

// shape (linear, radial, conical, square), 16 bits
BENCHMARK(BM_Velmira)
    ->ArgNames({"shape", "deep"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// There is no "deep" argument: one 8-bit row per shape stands against both depths of BM_Velmira.
// Real time is used on both sides, since CPU time of the calling thread would leave out work done
// on the pool.
BENCHMARK(BM_AGG)->ArgNames({"shape"})->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
