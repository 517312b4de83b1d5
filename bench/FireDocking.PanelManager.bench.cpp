// The panel manager against QMainWindow's dock widgets in the same arrangement of 13 panels:
// two columns of three groups (with tabs) beside the centre and one tabbed group below. First
// a shown window gets all 13 in one batch, laid out once; then the relayout after a window
// resize. Runs under the offscreen platform inside the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingPanelManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QWidget>

#include <array>
#include <memory>

namespace {

using Area = TFireDockPanelArea;

constexpr int PanelCount = 13;
const QSize Sizes[2] = {QSize(1400, 900), QSize(1200, 800)};

// Panel i goes to Area of panel Target (-1: beside everything).
struct TPlace {
  Area Where;
  int Target;
};
constexpr std::array<TPlace, PanelCount> Places = {{{Area::LeftDockPanelArea, -1},
                                                    {Area::BottomDockPanelArea, 0},
                                                    {Area::BottomDockPanelArea, 1},
                                                    {Area::InsideDockPanelArea, 0},
                                                    {Area::InsideDockPanelArea, 1},
                                                    {Area::RightDockPanelArea, -1},
                                                    {Area::BottomDockPanelArea, 5},
                                                    {Area::BottomDockPanelArea, 6},
                                                    {Area::InsideDockPanelArea, 5},
                                                    {Area::InsideDockPanelArea, 6},
                                                    {Area::InsideDockPanelArea, 7},
                                                    {Area::BottomDockPanelArea, -1},
                                                    {Area::InsideDockPanelArea, 11}}};

class TDockedWindow {
public:
  TDockedWindow() {
    FHost.resize(Sizes[0]);
    FHost.show();
    FManager.SetCentralControl(new QWidget());
    std::array<TFireDockControlPanel*, PanelCount> panels{};
    FManager.BeginUpdate();
    for (int i = 0; i < PanelCount; ++i) {
      const TPlace& place = Places[i];
      panels[i] = FManager.AddDockPanel(QStringLiteral("Panel %1").arg(i), {200, 200}, place.Where,
                                        place.Target < 0 ? nullptr : panels[place.Target]);
      panels[i]->SetContent(new QWidget());
    }
    FManager.EndUpdate();
    QCoreApplication::processEvents();
  }
  QWidget& Host() { return FHost; }

private:
  QWidget FHost;
  TFireDockPanelManager FManager{&FHost};
};

class TQtDockedWindow {
public:
  TQtDockedWindow() {
    FWindow.setCentralWidget(new QWidget());
    FWindow.resize(Sizes[0]);
    FWindow.show();
    std::array<QDockWidget*, PanelCount> docks{};
    for (int i = 0; i < PanelCount; ++i) {
      docks[i] = new QDockWidget(QStringLiteral("Panel %1").arg(i), &FWindow);
      docks[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
      docks[i]->setWidget(new QWidget());
      const TPlace& place = Places[i];
      if (place.Where == Area::InsideDockPanelArea) {
        FWindow.tabifyDockWidget(docks[place.Target], docks[i]);
      } else if (place.Target >= 0) {
        FWindow.splitDockWidget(docks[place.Target], docks[i], Qt::Vertical);
      } else {
        const Qt::DockWidgetArea side = place.Where == Area::LeftDockPanelArea    ? Qt::LeftDockWidgetArea
                                        : place.Where == Area::RightDockPanelArea ? Qt::RightDockWidgetArea
                                                                                  : Qt::BottomDockWidgetArea;
        FWindow.addDockWidget(side, docks[i]);
      }
    }
    QCoreApplication::processEvents();
  }
  QWidget& Host() { return FWindow; }

private:
  QMainWindow FWindow;
};

template <class TWindow>
void BM_Build(benchmark::State& state) {
  for (auto _ : state) {
    TWindow window;
    benchmark::DoNotOptimize(window.Host().width());
  }
}

template <class TWindow>
void BM_Relayout(benchmark::State& state) {
  TWindow window;
  int i = 1;
  for (auto _ : state) {
    window.Host().resize(Sizes[i++ & 1]);
    QCoreApplication::processEvents();
  }
}

void BM_ManagerInsert13InOneBatch(benchmark::State& state) { BM_Build<TDockedWindow>(state); }
void BM_QMainWindow13DockWidgets(benchmark::State& state) { BM_Build<TQtDockedWindow>(state); }
void BM_ManagerRelayoutAfterResize(benchmark::State& state) { BM_Relayout<TDockedWindow>(state); }
void BM_QMainWindowRelayoutAfterResize(benchmark::State& state) { BM_Relayout<TQtDockedWindow>(state); }

BENCHMARK(BM_ManagerInsert13InOneBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QMainWindow13DockWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManagerRelayoutAfterResize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QMainWindowRelayoutAfterResize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
