// The brush palette's panels against plain Qt: building the General, Size, Grain and Angle
// panels and refreshing them for a variant switch, against the same number of QSlider,
// QSpinBox, QComboBox and QCheckBox in a QGridLayout set to the same values; and one step of the
// size edit through the record, the change message to every listener and the preview's queue,
// on the main thread, reported as p50 and p95. Then all sixteen panels built and a full brush
// setting applied, against plain Qt widgets of the same rows set to the same values; and each
// panel's refresh beside a plain setEnabled walk over the same controls. Runs under the
// offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/panels/AngleBrushFrameUnit.h"
#include "ui/panels/BrushFrameUnit.h"
#include "ui/panels/GeneralBrushFrameUnit.h"
#include "ui/panels/GrainBrushFrameUnit.h"
#include "ui/panels/SizeBrushFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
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

// All sixteen panels, in the palette's order.
std::vector<std::unique_ptr<TBrushEntryFrame>> AllPanels(TContainer& container) {
  std::vector<std::unique_ptr<TBrushEntryFrame>> panels;
  panels.push_back(std::make_unique<TGeneralBrushFrame>(container));
  panels.push_back(std::make_unique<TSizeBrushFrame>(container));
  panels.push_back(std::make_unique<TGrainBrushFrame>(container));
  panels.push_back(std::make_unique<TAngleBrushFrame>(container));
  for (int i = 4; i < TBrushFrame::Captions.size(); ++i)
    panels.push_back(BrushPanelKit::MakePanel(TBrushFrame::Captions[i], container));
  return panels;
}

// A full record unlike the defaults: a watercolour brush with impasto, clone colour and a
// gradient variation, so that every panel has values and enabled rows to change.
TPaintCoreBrushSettings FullSetting(int pass) {
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.General_BrushType = pass % 2 == 0 ? 7 : 0;
  settings.Size_Size = uint16_t(40 + pass);
  settings.Spacing_Spacing = uint8_t(60 + pass);
  settings.Impasto_DrawTo = TPaintCoreImpastoDrawTo(pass % 3);
  settings.Color_Variation = TPaintCoreColorVariation(pass % 4);
  settings.Color_Clone = uint8_t(pass % 2);
  settings.Jitter_Rate = uint8_t(pass * 3);
  settings.Well_Dryout = uint16_t(100 + pass);
  settings.Water_Rate = uint8_t(10 + pass);
  return settings;
}

struct TRowCounts {
  int Numbers = 0, Lists = 0, Boxes = 0, Labels = 0;
};

TRowCounts CountRows(const std::vector<std::unique_ptr<TBrushEntryFrame>>& panels) {
  TRowCounts counts;
  for (const auto& panel : panels) {
    counts.Numbers += int(panel->findChildren<TOVTTrackBarEdit*>().size());
    counts.Lists += int(panel->findChildren<QComboBox*>().size() + panel->findChildren<TOVTExpressionComboBox*>().size());
    counts.Boxes += int(panel->findChildren<QAbstractButton*>().size());
    counts.Labels += int(panel->findChildren<QLabel*>().size());
  }
  return counts;
}

void BM_SixteenPanelsBuildAndApply(benchmark::State& state) {
  TBrushPaletteServices kit;
  TContainer& container = kit.Services.Container;
  int pass = 0;
  for (auto _ : state) {
    auto panels = AllPanels(container);
    kit.Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    kit.Variant->SetSettings(FullSetting(++pass));
    // The events the widgets posted, delivered as the event loop would; the peer does the same.
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_SixteenPanelsBuildAndApply)->Unit(benchmark::kMillisecond);

// The same rows as plain Qt: a slider and a spin box per number, a combo box of eight per list,
// a check box per box, a label per label, in one grid, set twice (creation and the setting).
void BM_PlainQtSixteenPanelsBuildAndApply(benchmark::State& state) {
  TRowCounts counts;
  {
    TBrushPaletteServices kit;
    counts = CountRows(AllPanels(kit.Services.Container));
  }
  const QStringList items{"None", "Pressure", "Random", "Direction", "Sequential", "Speed", "Grow", "Shrink"};
  int pass = 0;
  for (auto _ : state) {
    ++pass;
    QWidget root;
    auto* grid = new QGridLayout(&root);
    int row = 0;
    for (int i = 0; i < counts.Labels; ++i)
      grid->addWidget(new QLabel(QStringLiteral("Caption:")), row++, 0);
    row = 0;
    for (int i = 0; i < counts.Numbers; ++i) {
      auto* holder = new QWidget;
      auto* line = new QHBoxLayout(holder);
      auto* slider = new QSlider(Qt::Horizontal);
      auto* spin = new QSpinBox;
      slider->setRange(0, 3000);
      spin->setRange(0, 3000);
      line->addWidget(slider);
      line->addWidget(spin);
      grid->addWidget(holder, row++, 1);
      for (int value : {100, 40 + pass}) {
        slider->setValue(value);
        spin->setValue(value);
      }
    }
    for (int i = 0; i < counts.Lists; ++i) {
      auto* list = new QComboBox;
      list->addItems(items);
      grid->addWidget(list, row++, 1);
      list->setCurrentIndex(0);
      list->setCurrentIndex(pass % 8);
    }
    for (int i = 0; i < counts.Boxes; ++i) {
      auto* box = new QCheckBox(QStringLiteral("Invert"));
      grid->addWidget(box, row++, 0, 1, 2);
      box->setChecked(pass % 2 == 1);
    }
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_PlainQtSixteenPanelsBuildAndApply)->Unit(benchmark::kMillisecond);

// One panel's refresh (values and enabled rows), by its index in the palette.
void BM_PanelRefresh(benchmark::State& state) {
  TBrushPaletteServices kit;
  auto panels = AllPanels(kit.Services.Container);
  TBrushEntryFrame& panel = *panels[size_t(state.range(0))];
  int pass = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kit.Variant->SetSettings(FullSetting(++pass));
    state.ResumeTiming();
    panel.UpdateControls();
  }
  state.SetLabel(TBrushFrame::Captions[int(state.range(0))].toStdString());
}
BENCHMARK(BM_PanelRefresh)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

// A plain walk over the same panel's controls, each enabled or disabled.
void BM_PlainEnableWalk(benchmark::State& state) {
  TBrushPaletteServices kit;
  auto panels = AllPanels(kit.Services.Container);
  const QList<QWidget*> controls = panels[size_t(state.range(0))]->Grid()->findChildren<QWidget*>();
  bool enabled = false;
  for (auto _ : state) {
    enabled = !enabled;
    for (QWidget* control : controls)
      control->setEnabled(enabled);
  }
  state.SetLabel(TBrushFrame::Captions[int(state.range(0))].toStdString());
}
BENCHMARK(BM_PlainEnableWalk)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
