// The drag of a panel, per pointer move: the search for a drop target among 20 panels in four
// windows (the main window and three floating ones) and the highlight's update, against
// QApplication::widgetAt over the same windows at the same points. Offscreen, inside the event
// loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDragDrop.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <vector>

namespace {

using Area = TFireDockPanelArea;

class TFourWindows {
public:
  TFourWindows() {
    FHost.setGeometry(0, 0, 1400, 900);
    FHost.show();
    FManager.SetCentralControl(new QWidget());
    TFireDockUpdateScope update(FManager);
    const Area sides[] = {Area::LeftDockPanelArea, Area::RightDockPanelArea, Area::BottomDockPanelArea};
    // Five panels in the main window, then five in each of three floating windows.
    for (int w = 0; w < 4; ++w) {
      TFireDockControlPanel* first = nullptr;
      for (int i = 0; i < 5; ++i) {
        TFireDockControlPanel* panel = FManager.AddDockPanel(QStringLiteral("Panel %1.%2").arg(w).arg(i), {200, 200},
                                                             sides[i % 3], first);
        panel->SetContent(new QWidget());
        first = first != nullptr ? first : panel;
        FPanels.push_back(panel);
      }
      if (w > 0) {
        FManager.SetDockPanelFloat(first, true);
        TFireDockWindow* window = dynamic_cast<TFireDockWindow*>(first->TopDockWindow());
        for (int i = 1; i < 5; ++i) {
          FManager.MoveDockPanel(FPanels[FPanels.size() - 5 + i]->GetParentPanel(), sides[i % 3],
                                 window->GetLayoutPanel());
        }
        window->SetScreenGeometry(QRect(100 + 300 * w, 100 + 100 * w, 400, 500));
      }
    }
    FDragged = FManager.AddDockPanel(QStringLiteral("Dragged"), {200, 200}, Area::LeftDockPanelArea, nullptr);
    FManager.SetDockPanelFloat(FDragged, true);
  }
  ~TFourWindows() { FManager.DragDrop()->StopDrag(); }

  void Arm() {
    QCoreApplication::processEvents();
    auto* window = dynamic_cast<TFireDockWindow*>(FDragged->TopDockWindow());
    window->SetScreenGeometry(QRect(1300, 800, 100, 100));
    FManager.DragDrop()->StartDrag();
    FManager.DragDrop()->InitDrag(window->GetLayoutPanel(), QPoint(1350, 850), window->ScreenGeometry());
  }
  TFireDockDragDropObject& Drag() { return *FManager.DragDrop(); }

private:
  QWidget FHost;
  TFireDockPanelManager FManager{&FHost};
  std::vector<TFireDockControlPanel*> FPanels;
  TFireDockControlPanel* FDragged = nullptr;
};

// A pointer path across all four windows.
std::vector<QPoint> Path() {
  std::vector<QPoint> points;
  for (int y = 5; y < 900; y += 37) {
    for (int x = 5; x < 1400; x += 53) {
      points.emplace_back(x, y);
    }
  }
  return points;
}

// Runs step once per point of the path, over the four windows with a drag armed.
template <class TStep>
void AlongThePath(benchmark::State& state, TStep step) {
  TFourWindows windows;
  windows.Arm();
  const std::vector<QPoint> path = Path();
  size_t i = 0;
  for (auto _ : state) {
    step(windows, path[i++ % path.size()]);
  }
}

void BM_DragTargetAndHighlightPerMove(benchmark::State& state) {
  AlongThePath(state, [](TFourWindows& windows, QPoint point) {
    windows.Drag().MoveDrag(point, {});
    benchmark::DoNotOptimize(windows.Drag().TargetPanel());
  });
}

void BM_QApplicationWidgetAtPerMove(benchmark::State& state) {
  AlongThePath(state, [](TFourWindows&, QPoint point) { benchmark::DoNotOptimize(QApplication::widgetAt(point)); });
}

BENCHMARK(BM_DragTargetAndHighlightPerMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QApplicationWidgetAtPerMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
