// The brush palette's panels against plain Qt: building the General, Size, Grain and Angle
// panels and refreshing them for a variant switch, against the same number of QSlider,
// QSpinBox, QComboBox and QCheckBox in a QGridLayout set to the same values; and one step of the
// size edit through the record, the change message to every listener and the preview's queue,
// on the main thread, reported as p50 and p95. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/panels/AngleBrushFrameUnit.h"
#include "ui/panels/BrushFrameUnit.h"
#include "ui/panels/GeneralBrushFrameUnit.h"
#include "ui/panels/GrainBrushFrameUnit.h"
#include "ui/panels/SizeBrushFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <chrono>

namespace {

void BM_BrushPanelsBuildAndRefresh(benchmark::State& state) {
  TBrushPaletteServices kit;
  TContainer& container = kit.Services.Container;
  for (auto _ : state) {
    QWidget root;
    new TGeneralBrushFrame(container, &root);
    new TSizeBrushFrame(container, &root);
    new TGrainBrushFrame(container, &root);
    new TAngleBrushFrame(container, &root);
    kit.Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    kit.Services.Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage());
  }
}
BENCHMARK(BM_BrushPanelsBuildAndRefresh)->Unit(benchmark::kMillisecond);

// The four panels' controls as plain Qt: 10 number rows (slider and spin box), 9 lists and
// 9 boxes, with a label each, set twice as two refreshes would.
void BM_PlainQtPanelsBuildAndSet(benchmark::State& state) {
  const QStringList items{"None", "Pressure", "Random", "Direction", "Sequential", "Speed", "Grow", "Shrink"};
  for (auto _ : state) {
    QWidget root;
    auto* grid = new QGridLayout(&root);
    grid->setColumnMinimumWidth(0, 104);
    int row = 0;
    std::vector<QSlider*> sliders;
    std::vector<QSpinBox*> spins;
    std::vector<QComboBox*> lists;
    std::vector<QCheckBox*> boxes;
    for (int i = 0; i < 10; ++i) {
      grid->addWidget(new QLabel(QStringLiteral("Size:")), row, 0);
      auto* holder = new QWidget;
      auto* line = new QHBoxLayout(holder);
      sliders.push_back(new QSlider(Qt::Horizontal));
      spins.push_back(new QSpinBox);
      sliders.back()->setRange(0, 999);
      spins.back()->setRange(0, 999);
      line->addWidget(sliders.back());
      line->addWidget(spins.back());
      grid->addWidget(holder, row++, 1);
    }
    for (int i = 0; i < 9; ++i) {
      grid->addWidget(new QLabel(QStringLiteral("Expression:")), row, 0);
      lists.push_back(new QComboBox);
      lists.back()->addItems(items);
      grid->addWidget(lists.back(), row++, 1);
      boxes.push_back(new QCheckBox(QStringLiteral("Invert")));
      grid->addWidget(boxes.back(), row++, 0, 1, 2);
    }
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < sliders.size(); ++i) {
        sliders[i]->setValue(int(20 + i + pass));
        spins[i]->setValue(int(20 + i + pass));
      }
      for (QComboBox* list : lists)
        list->setCurrentIndex(1 + pass);
      for (QCheckBox* box : boxes)
        box->setChecked(pass == 1);
    }
  }
}
BENCHMARK(BM_PlainQtPanelsBuildAndSet)->Unit(benchmark::kMillisecond);

// One step of the size edit of a palette: the record written, the message to the palette's
// panels and preview, the preview request queued. The preview's renders are held back, so that
// only the main thread's share is measured.
void BM_SizeStepToPreviewQueued(benchmark::State& state) {
  TBrushPaletteServices kit;
  TBrushFrame frame(kit.Services.Container);
  kit.Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  auto* edit = frame.findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSizeEdit"));
  std::vector<double> times;
  int value = 1;
  for (auto _ : state) {
    value = value % 900 + 1;
    const auto start = std::chrono::steady_clock::now();
    edit->SetValue(value);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["p50_us"] = times[times.size() / 2];
    state.counters["p95_us"] = times[std::min(times.size() - 1, times.size() * 95 / 100)];
  }
  kit.Generator->Open();
}
BENCHMARK(BM_SizeStepToPreviewQueued)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
