// The move tool's layer drag on a 4000 x 3000 document of eleven RGBA8 layers: one pointer
// step (the move of the top layer and the rebuild of the area it changed, as the view at 1/4
// shows it) against rebuilding the same area without a move, which the drag should barely
// exceed since a move changes a place only; and one step of a group of 100 layers against one
// layer.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ImageProjection.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tools/move/Velmira.Tools.Move.Layer.Mover.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t Width = 4000, Height = 3000;
constexpr double ViewScale = 0.25;

std::shared_ptr<TDataDocument> LayeredDocument(int32_t layers, int32_t width, int32_t height) {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8, false,
                                         QStringLiteral("Velmira")));
  TDocumentData& data = *document->Data();
  for (int32_t i = 0; i < layers; ++i)
    data.Layer().NewPixel(QStringLiteral("Layer"), width, height, TZTKColorFormat::RGBA8,
                          TColorRGBA8{uint8_t(i * 20), 90, uint8_t(255 - i * 20), 160}, 100, TLayerColor::Default(),
                          i % 2 ? TZTKBlendMode::Multiply : TZTKBlendMode::Blend, false, -1);
  return document;
}

// moving: each step moves the top layer by a pixel before its area is rebuilt; otherwise the
// same area is rebuilt as it is.
void BM_DragStep(benchmark::State& state) {
  LargeBenchEngine();
  const bool moving = state.range(0) != 0;
  const std::shared_ptr<TDataDocument> document = LayeredDocument(11, Width, Height);
  TDocumentData& data = *document->Data();
  TZTKImageProjection projection(&data.Data(), TZTKColorFormat::RGBA8, TZTKTilePyramidQuality::Average);
  const TRect whole{0, 0, Width, Height};
  projection.Validate(ViewScale, whole);
  TMoveToolLayerMover mover;
  mover.Start(document, *data.Layer().Active());
  const TRect area = mover.MoveTo({1, 0}, false).Layer;
  int32_t step = 0;
  for (auto _ : state) {
    if (moving)
      mover.MoveTo({step & 1, 0}, false);
    projection.Invalidate(area);
    benchmark::DoNotOptimize(projection.Validate(ViewScale, area));
    ++step;
  }
  mover.Stop();
}
BENCHMARK(BM_DragStep)->Arg(0)->Arg(1)->ArgName("moving")->Unit(benchmark::kMillisecond)->UseRealTime();

// One MoveTo of a group of `members` 200 x 150 layers, or of one layer.
void BM_GroupStep(benchmark::State& state) {
  LargeBenchEngine();
  const int32_t members = int32_t(state.range(0));
  const std::shared_ptr<TDataDocument> document = LayeredDocument(members, 200, 150);
  TDocumentData& data = *document->Data();
  TPixelLayer* moved = data.Layer().Active();
  if (members > 1) {
    data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
    auto* group = static_cast<TGroupLayer*>(data.Layer().Active());
    for (int32_t i = 0; i < members; ++i)
      group->LinkLayer(data.Layer().GetLayer(i), false);
    moved = group;
  }
  TMoveToolLayerMover mover;
  mover.Start(document, *moved);
  int32_t step = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mover.MoveTo({step & 63, (step >> 6) & 63}, false));
    ++step;
  }
  mover.Stop();
  state.SetItemsProcessed(int64_t(state.iterations()) * members);
}
BENCHMARK(BM_GroupStep)->Arg(1)->Arg(100)->ArgName("layers")->Unit(benchmark::kMicrosecond);

}  // namespace
