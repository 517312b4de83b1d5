// The tool option frames against plain Qt: the dropper frame showing the colour under the
// pointer at mouse-move rate against a plain QFrame taking the colour and update(); and
// building the twelve frames (the view tools, the dropper, playback, move, the selection
// family, crop with its apply/cancel pair, the eraser and the stamp) against as many plain
// widget rows of the same controls in QHBoxLayouts. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/Velmira.PlainRows.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/CropToolOptionsFrameUnit.h"
#include "ui/panels/DropperToolOptionsFrameUnit.h"
#include "ui/panels/EraserToolOptionsFrameUnit.h"
#include "ui/panels/EventsPlaybackOptionsFrameUnit.h"
#include "ui/panels/HandToolOptionsFrameUnit.h"
#include "ui/panels/LassoToolOptionsFrameUnit.h"
#include "ui/panels/MagicWandToolOptionsFrameUnit.h"
#include "ui/panels/MoveToolOptionsFrameUnit.h"
#include "ui/panels/RotateViewToolOptionsFrameUnit.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.h"
#include "ui/panels/StampToolOptionsFrameUnit.h"
#include "ui/panels/ZoomToolOptionsFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include <memory>

namespace {

using PlainRowsBench::BuildPlainRow;
using PlainRowsBench::TPlainRow;

void BM_DropperShowColor(benchmark::State& state) {
  TPaletteServices services;
  TDropperToolOptionsFrame frame(services.Container);
  frame.show();
  uint16_t channel = 0;
  for (auto _ : state) {
    channel = uint16_t((channel + 97) % 32769);
    frame.ShowColor(true, TColorRGBA16{channel, uint16_t(32768 - channel), 16384, 32768});
  }
}
BENCHMARK(BM_DropperShowColor)->Unit(benchmark::kMicrosecond);

void BM_QFrameColorUpdate(benchmark::State& state) {
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  auto* label = new QLabel(QStringLiteral("Color:"), &row);
  auto* swatch = new QFrame(&row);
  swatch->setFixedSize(26, 22);
  swatch->setAutoFillBackground(true);
  layout->addWidget(label);
  layout->addWidget(swatch);
  row.show();
  int channel = 0;
  for (auto _ : state) {
    channel = (channel + 97) % 256;
    swatch->setVisible(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(channel, 255 - channel, 128));
    swatch->setPalette(palette);
    swatch->update();
  }
}
BENCHMARK(BM_QFrameColorUpdate)->Unit(benchmark::kMicrosecond);

void BM_BuildToolOptionsFrames(benchmark::State& state) {
  const auto messenger = std::make_shared<TTestMessenger>();
  TPaletteServices services([&messenger](TContainer& container) {
    container.RegisterInstance<IApplyCancelFrameFactory>(std::make_shared<TApplyCancelFrameFactory>(messenger, nullptr));
  });
  for (auto _ : state) {
    QWidget owner;
    new THandToolOptionsFrame(services.Container, &owner);
    new TZoomToolOptionsFrame(services.Container, &owner);
    new TEventsPlaybackOptionsFrame(services.Container, &owner);
    new TDropperToolOptionsFrame(services.Container, &owner);
    new TRotateViewToolOptionsFrame(services.Container, &owner);
    new TMoveToolOptionsFrame(services.Container, &owner);
    new TSelectionToolOptionsFrame(services.Container, &owner);
    new TMagicWandToolOptionsFrame(services.Container, &owner);
    new TLassoToolOptionsFrame(services.Container, &owner);
    new TCropToolOptionsFrame(services.Container, &owner);
    new TEraserToolOptionsFrame(services.Container, &owner);
    new TStampToolOptionsFrame(services.Container, &owner);
  }
}
BENCHMARK(BM_BuildToolOptionsFrames)->Unit(benchmark::kMicrosecond);

void BM_BuildPlainRows(benchmark::State& state) {
  // Hand, zoom, rotate view, dropper, playback (its progress bar as an edit), move,
  // selection, magic wand, lasso, crop (with the pair's two buttons), eraser and stamp.
  const TPlainRow rows[] = {{0, 4, 0, 0, 0, 0, 4}, {0, 3, 2, 0, 0, 0, 6}, {1, 1, 0, 2, 0, 0, 9},
                            {3, 0, 0, 0, 2, 0, 6}, {1, 0, 2, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 2, 0},
                            {8, 0, 7, 3, 1, 1, 4}, {3, 0, 4, 1, 1, 3, 4}, {3, 0, 6, 1, 0, 1, 4},
                            {2, 0, 2, 2, 0, 2, 2}, {3, 0, 5, 2, 0, 1, 0}, {5, 0, 5, 3, 1, 0, 0}};
  for (auto _ : state) {
    QWidget owner;
    for (const TPlainRow& row : rows)
      BuildPlainRow(&owner, row);
  }
}
BENCHMARK(BM_BuildPlainRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
