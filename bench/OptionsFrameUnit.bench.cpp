// The property bar against plain Qt: a tool switch of the shown bar (Brush and Eraser in turn)
// against QStackedWidget::setCurrentIndex over as many empty pages; and placing a row of 30
// controls (labels, edits and separators, every third group hidden) with the arrangement helper
// against QHBoxLayout placing the same row; and opening the brush popup (a fresh panel each time)
// against opening a QDialog of the same plain widgets. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/panels/BrushPopupFrameUnit.Access.h"
#include "ui/panels/BrushToolOptionsFrameUnit.ArrangementHelper.h"
#include "ui/panels/OptionsFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QStackedWidget>
#include <QWidget>

#include <memory>

namespace {

constexpr int Groups = 10;  // label, edit and separator each: 30 controls

// A row of the groups in a layout; the layout stays when withLayout, else the helper takes it.
struct TBenchRow {
  explicit TBenchRow(bool withLayout) {
    Root.resize(1600, 30);
    auto* layout = new QHBoxLayout(&Root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int group = 0; group < Groups; ++group) {
      auto* label = new TOVTLabel(QStringLiteral("Value %1:").arg(group), &Root);
      label->SetAutoWidth(true);
      auto* edit = new QLineEdit(&Root);
      edit->setFixedSize(50, 22);
      auto* separator = new TOVTToolbarSeparator(&Root);
      layout->addWidget(label);
      layout->addWidget(edit);
      layout->addWidget(separator);
      Helper.SetMargins(label, 4, 2);
      if (group % 3 == 2) {
        label->hide();
        edit->hide();
        separator->hide();
      }
    }
    layout->addStretch();
    if (!withLayout) {
      Helper.Init(&Root);
    }
    Root.show();
  }

  QWidget Root;
  TArrangementHelper Helper;
};

void BM_OptionsFrameToolSwitch(benchmark::State& state) {
  TPaletteServices services;
  TOptionsFrame frame(services.Container);
  frame.show();
  bool brush = false;
  for (auto _ : state) {
    brush = !brush;
    frame.ActivateTool(brush ? TToolName::Brush : TToolName::Eraser);
  }
}
BENCHMARK(BM_OptionsFrameToolSwitch)->Unit(benchmark::kMicrosecond);

void BM_QStackedWidgetSetCurrentIndex(benchmark::State& state) {
  QStackedWidget stack;
  // The empty page and one page for each of the bar's 20 tools.
  for (int page = 0; page <= 20; ++page)
    stack.addWidget(new QWidget(&stack));
  stack.show();
  bool brush = false;
  for (auto _ : state) {
    brush = !brush;
    stack.setCurrentIndex(brush ? 3 : 19);
  }
}
BENCHMARK(BM_QStackedWidgetSetCurrentIndex)->Unit(benchmark::kMicrosecond);

void BM_ArrangementHelperRearrange(benchmark::State& state) {
  TBenchRow row(false);
  for (auto _ : state) {
    row.Helper.Rearrange();
  }
}
BENCHMARK(BM_ArrangementHelperRearrange)->Unit(benchmark::kMicrosecond);

void BM_QHBoxLayoutActivate(benchmark::State& state) {
  TBenchRow row(true);
  QLayout* layout = row.Root.layout();
  for (auto _ : state) {
    // A hidden group changes the row: the layout recomputes it from scratch.
    layout->invalidate();
    layout->activate();
  }
}
BENCHMARK(BM_QHBoxLayoutActivate)->Unit(benchmark::kMicrosecond);

void BM_BrushPopupShow(benchmark::State& state) {
  TPaletteServices services;
  TBrushPopupFrameAccess popup(services.Container);
  for (auto _ : state) {
    // Each Show closes the last panel and builds a new one.
    popup.Show();
  }
  popup.Hide();
}
BENCHMARK(BM_BrushPopupShow)->Unit(benchmark::kMicrosecond);

void BM_QDialogShow(benchmark::State& state) {
  std::unique_ptr<QDialog> dialog;
  for (auto _ : state) {
    if (dialog)
      dialog->hide();
    dialog = std::make_unique<QDialog>();
    dialog->resize(240, 316);
    auto* background = new QFrame(dialog.get());
    background->setGeometry(0, 0, 240, 316);
    new QWidget(background);                          // the brush history
    (new QWidget(background))->setGeometry(8, 8, 224, 224);    // the ring
    (new QWidget(background))->setGeometry(28, 28, 184, 184);  // the wheel
    new QWidget(background);                          // the colour history
    for (int button = 0; button < 3; ++button)
      new QToolButton(background);
    (new QSlider(Qt::Horizontal, background))->setRange(6, 3200);
    dialog->show();
  }
}
BENCHMARK(BM_QDialogShow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
