// One pointer move of a shape drag on a 2560 x 1440 view of a 4000 x 3000 document: the outline
// of an ellipse, a 7-corner polygon and a rounded rectangle swinging over 64 pixels is cleared,
// added again and repainted with the view rendered, against the view repainting the same area
// bare. Ratio "vs_peer": above 1 is faster than the bare repaint.

#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchView.h"
#include "tools/Velmira.Tools.Shape.Overlay.h"
#include "tools/view/Velmira.Tools.Shape.OverlayAdapter.h"
#include "view/ZTK.Image.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <memory>

namespace {

constexpr int ShapeViewWidth = 2560, ShapeViewHeight = 1440;
constexpr int ShapeDocumentWidth = 4000, ShapeDocumentHeight = 3000;
constexpr TRect ShapeDrag{400, 300, 2000, 1200};

std::unique_ptr<TZTKCustomImage> MakeShapeView(QImage& target) {
  return BenchDocumentView(ShapeViewWidth, ShapeViewHeight, ShapeDocumentWidth, ShapeDocumentHeight, target);
}

int32_t ShapeSwing(int32_t n) { return (n % 128) < 64 ? n % 64 : 63 - n % 64; }

void BM_ShapeBareRepaint(benchmark::State& state) {
  QImage target;
  const std::unique_ptr<TZTKCustomImage> view = MakeShapeView(target);
  int32_t n = 0;
  double seconds = 0;
  for (auto _ : state) {
    const int32_t d = ShapeSwing(n++);
    const TRect area{ShapeDrag.Left - 2, ShapeDrag.Top - 2, ShapeDrag.Right + d + 2, ShapeDrag.Bottom + d + 2};
    const auto start = std::chrono::steady_clock::now();
    view->Repaint(area, TZTKImageCoordinates::Viewport);
    view->render(&target);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  RecordPeer("move", seconds / double(state.iterations()));
  view->SetDocument(nullptr);
}
BENCHMARK(BM_ShapeBareRepaint)->Unit(benchmark::kMillisecond);

void BM_ShapeOutlineMove(benchmark::State& state) {
  const auto shape = TShapeToolShape(state.range(0));
  QImage target;
  const std::unique_ptr<TZTKCustomImage> view = MakeShapeView(target);
  {
    TShapeToolOverlay overlay(NewShapeToolOverlayView(*view, {}));
    int32_t n = 0;
    double seconds = 0;
    for (auto _ : state) {
      const int32_t d = ShapeSwing(n++);
      const auto start = std::chrono::steady_clock::now();
      overlay.Clear();
      overlay.AddShape(shape, {ShapeDrag.Left, ShapeDrag.Top, ShapeDrag.Right + d, ShapeDrag.Bottom + d}, 10, 7,
                       nullptr);
      overlay.Repaint();
      view->render(&target);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_move"] = 1000 * seconds / double(state.iterations());
    ReportVsPeer(state, "move", seconds / double(state.iterations()));
  }
  view->SetDocument(nullptr);
}
BENCHMARK(BM_ShapeOutlineMove)
    ->Arg(int(TShapeToolShape::Ellipse))
    ->Arg(int(TShapeToolShape::Polygon))
    ->Arg(int(TShapeToolShape::RoundRect))
    ->Unit(benchmark::kMillisecond);

}  // namespace
