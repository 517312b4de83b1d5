// The freehand lasso's overlay at 2,000 and 20,000 points, per new point: adding the new edge
// against rebuilding the whole path, as the outline grows under the pointer.

#include "bench/Velmira.Tools.Lasso.BenchOutline.h"
#include "bench/ZTK.BenchView.h"
#include "tools/view/Velmira.Tools.Selection.CreateOverlay.h"
#include "view/ZTK.ImageRotatingViewer.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A view of 1920 x 1080 with the overlay holding the first `points` edges of a freehand outline.
struct TFreehandView {
  explicit TFreehandView(int32_t points) : Points(LassoBenchOutline(points + 1, 1000)) {
    Viewer.resize(1920, 1080);
    QResizeEvent resized(Viewer.size(), QSize());
    QCoreApplication::sendEvent(&Viewer, &resized);
    Overlay = &Viewer.Overlays().Add<TSelectionToolCreateOverlay>();
    Rebuild(points);
  }
  void Rebuild(int32_t count) {
    Overlay->Clear();
    Overlay->AddDocumentLine(Points[0], Points[0]);
    for (int32_t i = 1; i < count; ++i)
      Overlay->AddDocumentLine(Points[size_t(i) - 1], Points[size_t(i)]);
    Overlay->Repaint();
  }

  // Before the viewer: the application it needs.
  TBenchViewWorld& World = BenchViewWorld();
  TZTKCustomImageRotatingViewer Viewer;
  std::vector<TPoint> Points;
  TSelectionToolCreateOverlay* Overlay = nullptr;
};

void BM_FreehandAppend(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  TFreehandView view(count);
  for (auto _ : state) {
    view.Overlay->AddDocumentLine(view.Points[size_t(count) - 1], view.Points[size_t(count)]);
    view.Overlay->Repaint();
  }
  benchmark::DoNotOptimize(view.Overlay->Items().size());
}
BENCHMARK(BM_FreehandAppend)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_FreehandRebuild(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  TFreehandView view(count);
  for (auto _ : state)
    view.Rebuild(count + 1);
  benchmark::DoNotOptimize(view.Overlay->Items().size());
}
BENCHMARK(BM_FreehandRebuild)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
