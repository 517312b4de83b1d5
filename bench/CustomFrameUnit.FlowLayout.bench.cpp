// One layout pass over 50 command buttons of a custom palette: the palette's flow layout
// against a QGridLayout holding the same buttons in rows of 7, each at a new width so that
// nothing is cached between passes. The Pass rows step the width by one pixel, as a drag of the
// palette's edge does; the Reflow rows switch between 230 and 150 pixels, so that the flow
// changes and nearly every button moves in every pass. Offscreen, inside the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/palettes/custom/CustomFrameUnit.FlowLayout.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int ButtonCount = 50;

void AddButtons(QWidget& host, const std::function<void(QWidget*, int)>& add) {
  for (int i = 0; i < ButtonCount; ++i) {
    auto* button = new QPushButton(&host);
    button->setFixedSize(i % 2 ? QSize(26, 24) : QSize(26, 26));
    add(button, i);
  }
}

QLayout* FlowLayoutOf(QWidget& host) {
  auto* layout = new TCustomFlowLayout(&host);
  AddButtons(host, [layout](QWidget* button, int) { layout->addWidget(button); });
  return layout;
}

QLayout* GridLayoutOf(QWidget& host) {
  auto* layout = new QGridLayout(&host);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  AddButtons(host, [layout](QWidget* button, int i) { layout->addWidget(button, i / 7, i % 7); });
  return layout;
}

int StepByOne(int width) { return width == 260 ? 230 : width + 1; }
int SwitchFlow(int width) { return width == 230 ? 150 : 230; }

// One pass of the host's layout per iteration, the width following next.
void RunPasses(benchmark::State& state, QLayout* (*make)(QWidget&), int (*next)(int)) {
  QWidget host;
  QLayout* layout = make(host);
  int width = 230;
  for (auto _ : state) {
    layout->setGeometry(QRect(0, 0, width, 400));
    width = next(width);
  }
}

void BM_CustomFlowLayoutPass(benchmark::State& state) { RunPasses(state, FlowLayoutOf, StepByOne); }
BENCHMARK(BM_CustomFlowLayoutPass);

void BM_QGridLayoutPass(benchmark::State& state) { RunPasses(state, GridLayoutOf, StepByOne); }
BENCHMARK(BM_QGridLayoutPass);

void BM_CustomFlowLayoutReflow(benchmark::State& state) { RunPasses(state, FlowLayoutOf, SwitchFlow); }
BENCHMARK(BM_CustomFlowLayoutReflow);

void BM_QGridLayoutReflow(benchmark::State& state) { RunPasses(state, GridLayoutOf, SwitchFlow); }
BENCHMARK(BM_QGridLayoutReflow);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
