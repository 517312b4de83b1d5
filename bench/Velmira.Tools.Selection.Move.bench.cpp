// One pointer move of a dragged selection outline on 4000 x 3000: a selection of scattered
// soft-edged pixels against a plain rectangle of the same extent. Moving changes only the
// mask's place, so the two should cost the same.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tools/selection/Velmira.Tools.Selection.Move.Mover.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t Width = 4000, Height = 3000;

std::shared_ptr<TDataDocument> SelectedDocument(bool complex) {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8, false,
                                         QStringLiteral("Velmira")));
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask({0, 0, Width, Height}, ZTKChannel16Full);
  if (complex) {
    // Every third pixel of every other row half covered, in a spread that defeats run lengths.
    TZTKBitmapHelper helper(data.Selection().Mask());
    for (int32_t y = 0; y < Height; y += 2)
      for (int32_t x = (y * 7) % 3; x < Width; x += 3)
        helper.FillRect(x, y, x + 1, y + 1, TColorGray8(uint8_t((x * 31 + y * 17) & 0xFF)));
  }
  return document;
}

void BM_MoveOutline(benchmark::State& state) {
  LargeBenchEngine();
  const std::shared_ptr<TDataDocument> document = SelectedDocument(state.range(0) != 0);
  TSelectionToolSelectionMover mover;
  mover.Start(document);
  int32_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mover.MoveTo({i & 63, (i >> 6) & 63}, false));
    ++i;
  }
  mover.Stop();
}
BENCHMARK(BM_MoveOutline)->Arg(0)->Arg(1)->ArgName("complex")->Unit(benchmark::kMicrosecond);

}  // namespace
