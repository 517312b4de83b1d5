// One pointer move of a drag of the pending crop's bottom-right handle on a 2560 x 1440 view
// of a 4000 x 3000 document, with and without the shield: the drag arithmetic, the hit test
// of the next move and the view's repaint of what changed with the overlay drawn, against the
// view repainting the same area bare.

#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchView.h"
#include "tools/crop/Velmira.Tools.Crop.EditOverlay.h"
#include "tools/view/Velmira.Tools.Crop.EditOverlayAdapter.h"
#include "view/ZTK.Image.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <memory>

namespace {

constexpr int ViewWidth = 2560, ViewHeight = 1440;
constexpr int DocumentWidth = 4000, DocumentHeight = 3000;
constexpr TRect Pending{500, 400, 1800, 1200};

std::unique_ptr<TZTKCustomImage> MakeView(QImage& target) {
  return BenchDocumentView(ViewWidth, ViewHeight, DocumentWidth, DocumentHeight, target);
}

// The pointer's place on the n-th move: back and forth over 64 pixels.
int32_t Swing(int32_t n) { return (n % 128) < 64 ? n % 64 : 63 - n % 64; }

// The peer: the area a handle move repaints, repainted with no overlay in the view.
void BM_BareRepaint(benchmark::State& state) {
  QImage target;
  const std::unique_ptr<TZTKCustomImage> view = MakeView(target);
  view->UpdateCache();
  const TRect screen = CropScreenLocation(Pending, view->CachedXForm());
  int32_t n = 0;
  double seconds = 0;
  for (auto _ : state) {
    const int32_t d = Swing(n++);
    const TRect area = CropInflated({screen.Left, screen.Top, screen.Right + 64, screen.Bottom + 64}, 2 * CropHandleSize);
    const auto start = std::chrono::steady_clock::now();
    view->Repaint(area, TZTKImageCoordinates::Viewport);
    view->render(&target);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(d);
  }
  RecordPeer("move", seconds / double(state.iterations()));
  view->SetDocument(nullptr);
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMillisecond);

void BM_HandleMove(benchmark::State& state) {
  const bool shield = state.range(0) != 0;
  QImage target;
  const std::unique_ptr<TZTKCustomImage> view = MakeView(target);
  TCropToolEditOverlay overlay(NewCropToolEditOverlayView(*view, {}));
  overlay.SetShield(shield);
  overlay.SetLocation(Pending);
  const TRect screen = overlay.ScreenLocation();
  overlay.MouseDown(TMouseButton::Left, screen.Right - 1, screen.Bottom - 1);
  int32_t n = 0;
  double seconds = 0;
  for (auto _ : state) {
    const int32_t d = Swing(n++) + 1;
    const auto start = std::chrono::steady_clock::now();
    overlay.MouseMove(false, screen.Right - 1 + d, screen.Bottom - 1 + d);
    benchmark::DoNotOptimize(overlay.GetDragState(screen.Right - 1 + d, screen.Bottom - 1 + d));
    view->render(&target);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportVsPeer(state, "move", seconds / double(state.iterations()));
  overlay.MouseUp();
  view->SetDocument(nullptr);
}
BENCHMARK(BM_HandleMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
