// Blocking and unblocking the main menu, the palettes and document switching around a stroke,
// with block overlays over 13 palette widgets, from the main thread and from a worker, beside
// Qt's own way of taking input away: setEnabled(false) and setEnabled(true) on the same
// widgets. And the cost of a progress step on a worker.

#include "app/services/ProgressFormUnit.Progress.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "app/services/Velmira.UserInteraction.h"
#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.MainThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int PaletteCount = 13;

// A palette frame: a few controls under a block overlay of its own.
class TBenchPalette : public IBlockablePalette {
public:
  explicit TBenchPalette(QWidget* parent, int index) : Frame(new QWidget(parent)), Overlay(Frame) {
    Frame->setObjectName(QStringLiteral("Palette.%1").arg(index));
    auto* layout = new QVBoxLayout(Frame);
    for (int i = 0; i < 4; ++i) {
      layout->addWidget(new QLabel(QStringLiteral("Setting %1").arg(i), Frame));
      layout->addWidget(new QSlider(Qt::Horizontal, Frame));
      layout->addWidget(new QPushButton(QStringLiteral("Apply"), Frame));
    }
  }
  void BlockPalette(const TBlockExceptions& exceptions) override {
    if (!BlockExceptionsContain(exceptions, Frame->objectName()))
      Overlay.Show();
  }
  void UnblockPalette() override { Overlay.Hide(); }

  QWidget* Frame;
  TBlockOverlay Overlay;
};

// The main window's share: it locks its tabs, and does nothing for the main menu.
class TBenchMainWindow : public IBlockableMainMenu, public IBlockableDocumentSwitching {
public:
  void BlockMainMenu(const TBlockExceptions&) override {}
  void UnblockMainMenu() override {}
  void BlockDocumentSwitching() override { TabsLocked = true; }
  void UnblockDocumentSwitching() override { TabsLocked = false; }
  bool TabsLocked = false;
};

struct TBenchWindow {
  TBenchWindow() {
    Window.resize(1200, 800);
    auto* layout = new QHBoxLayout(&Window);
    for (int i = 0; i < PaletteCount; ++i) {
      Palettes.push_back(std::make_shared<TBenchPalette>(&Window, i));
      layout->addWidget(Palettes.back()->Frame);
    }
    Container = std::make_shared<TContainer>();
    for (const auto& palette : Palettes)
      Container->RegisterInstance<IBlockablePalette>(palette);
    Container->RegisterInstance<IBlockableMainMenu>(MainWindow);
    Container->RegisterInstance<IBlockableDocumentSwitching>(MainWindow);
    Container->Build();
    Service = std::make_unique<TUserInteraction>(Container);
    Window.show();
    QCoreApplication::processEvents();
  }
  // Lets the hidden overlays' delayed destruction run, after the timed loop.
  ~TBenchWindow() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 600)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }

  QWidget Window;
  std::vector<std::shared_ptr<TBenchPalette>> Palettes;
  std::shared_ptr<TBenchMainWindow> MainWindow = std::make_shared<TBenchMainWindow>();
  std::shared_ptr<TContainer> Container;
  std::unique_ptr<TUserInteraction> Service;
};

const TInteractions Members{TInteraction::MainMenu, TInteraction::Palettes, TInteraction::DocumentSwitching};
const TBlockExceptions OptionsStayUsable = MakeBlockExceptions(QStringLiteral("Palette.Options"));

// What a stroke does between the block and the unblock in these measurements: nothing, so that
// only the block and the unblock are timed.
void Stroke() { benchmark::ClobberMemory(); }

void BM_UserInteraction_MainThread(benchmark::State& state) {
  TBenchWindow bench;
  for (auto _ : state) {
    bench.Service->Block(Members, OptionsStayUsable);
    Stroke();
    bench.Service->Unblock(Members);
  }
}

void BM_QtSetEnabled_MainThread(benchmark::State& state) {
  TBenchWindow bench;
  for (auto _ : state) {
    for (const auto& palette : bench.Palettes)
      palette->Frame->setEnabled(false);
    Stroke();
    for (const auto& palette : bench.Palettes)
      palette->Frame->setEnabled(true);
  }
}

// A worker asks; the main thread serves the hand-overs. One iteration is one block and unblock.
template <class TWork>
void RunOnWorker(benchmark::State& state, TWork work) {
  std::atomic<int64_t> requested{0}, finished{0};
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    int64_t done = 0;
    while (!stop.load(std::memory_order_acquire)) {
      if (requested.load(std::memory_order_acquire) > done) {
        work();
        finished.store(++done, std::memory_order_release);
      }
    }
  });
  int64_t issued = 0;
  for (auto _ : state) {
    requested.store(++issued, std::memory_order_release);
    while (finished.load(std::memory_order_acquire) < issued)
      TMainThread::CheckSynchronize();
  }
  stop = true;
  worker.join();
}

void BM_UserInteraction_Worker(benchmark::State& state) {
  TBenchWindow bench;
  RunOnWorker(state, [&] {
    bench.Service->Block(Members, OptionsStayUsable);
    Stroke();
    bench.Service->Unblock(Members);
  });
}

void BM_QtSetEnabled_Worker(benchmark::State& state) {
  TBenchWindow bench;
  RunOnWorker(state, [&] {
    TMainThread::Synchronize([&] {
      for (const auto& palette : bench.Palettes)
        palette->Frame->setEnabled(false);
    });
    Stroke();
    TMainThread::Synchronize([&] {
      for (const auto& palette : bench.Palettes)
        palette->Frame->setEnabled(true);
    });
  });
}

void BM_Progress_Step(benchmark::State& state) {
  TProgress progress(nullptr);
  for (auto _ : state)
    progress.Step();
  benchmark::DoNotOptimize(&progress);
}

void BM_AtomicStore(benchmark::State& state) {
  std::atomic<int32_t> position{0};
  int32_t value = 0;
  for (auto _ : state)
    position.store(++value, std::memory_order_relaxed);
  benchmark::DoNotOptimize(&position);
}

} // namespace

BENCHMARK(BM_UserInteraction_MainThread)->Iterations(500);
BENCHMARK(BM_QtSetEnabled_MainThread)->Iterations(500);
BENCHMARK(BM_UserInteraction_Worker)->Iterations(500);
BENCHMARK(BM_QtSetEnabled_Worker)->Iterations(500);
BENCHMARK(BM_Progress_Step);
BENCHMARK(BM_AtomicStore);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
