// The quick info against Qt's tool tip: a running value shown beside the pointer, then moved
// and given a new text twenty times, as a drag does; the tool tip shown with the same texts at
// the same positions. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/palettes/QuickInfoFrameUnit.Access.h"
#include "ui/palettes/Velmira.QuickInfo.h"

#include <benchmark/benchmark.h>

#include <QCursor>
#include <QToolTip>

namespace {

constexpr int Moves = 20;

void BM_QuickInfoShowAndFollow(benchmark::State& state) {
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::QuickInfo, QStringLiteral("TopRight"));
  auto access = std::make_shared<TQuickInfoFrameAccess>(nullptr);
  TQuickInfo info(access, preferences);
  int size = 0;
  for (auto _ : state) {
    size = 10;
    info.Show(TQuickInfoStyle::StayOnTop, [&size] { return QStringLiteral("Size: %1 px").arg(size); });
    for (int i = 0; i < Moves; ++i) {
      QCursor::setPos(300 + 5 * i, 200);
      ++size;
      info.Update();
      emit access->PositionTimer().timeout({});
    }
    info.Hide();
  }
}
BENCHMARK(BM_QuickInfoShowAndFollow)->Unit(benchmark::kMicrosecond);

void BM_ToolTipShowAndFollow(benchmark::State& state) {
  for (auto _ : state) {
    int size = 10;
    QToolTip::showText(QPoint(300, 200), QStringLiteral("Size: %1 px").arg(size));
    for (int i = 0; i < Moves; ++i) {
      ++size;
      QToolTip::showText(QPoint(300 + 5 * i + 15, 185), QStringLiteral("Size: %1 px").arg(size));
    }
    QToolTip::hideText();
  }
}
BENCHMARK(BM_ToolTipShowAndFollow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
