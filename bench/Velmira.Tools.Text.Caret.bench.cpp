// The text editor's layout work against QTextLayout on the same lines and font (DejaVu Sans
// at 72 pixels), for 10, 200 and 2,000 lines: placing the caret by a click (line by the
// click's y, character by xToCursor for the peer) and rebuilding every line's baseline (the
// width of every line).

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/Core.Layer.h"
#include "document/fonts/Core.FontEngine.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tools/Velmira.Tools.Text.Caret.h"

#include <QFont>
#include <QTextLayout>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times two tasks of a text editor, each as a pair over the same generated lines: finding the
// caret position for 64 clicks, and measuring every line. TCaretBenchLayer holds the text layer
// with its renderer, TQtCaretBench one laid-out QTextLayout per line; both are built before the
// timed loop. Each pair counts the same items, clicks or lines, so the items per second can be
// compared directly.
const QString CaretBenchFamily = QStringLiteral("DejaVu Sans");
constexpr int32_t CaretBenchSize = 72;

QStringList CaretBenchLines(int64_t count) {
  QStringList lines;
  for (int64_t i = 0; i < count; ++i)
    lines << QStringLiteral("Line %1 of a paragraph that fills a text layer.").arg(i + 1);
  return lines;
}

// The static is initialised on the first call only, with the bench engine started before the font
// engine; later calls return the same reference.
TFontEngine& CaretBenchFonts() {
  static TFontEngine& engine = []() -> TFontEngine& {
    BenchEngine();
    return TFontEngine::Initialize();
  }();
  return engine;
}

// Layer must stay declared before Renderer: members are built in declaration order, and Renderer's
// constructor is given Layer's address.
struct TCaretBenchLayer {
  explicit TCaretBenchLayer(int64_t count) : Renderer(CaretBenchFonts(), &Layer) {
    Layer.SetFontName(CaretBenchFamily);
    Layer.SetFontSize(CaretBenchSize);
    Layer.TextData() = CaretBenchLines(count);
    // Allows 200 pixels a line plus 400, so 10 lines get a height of 2400.
    Layer.SetLocation({0, 0, 4000, float(count * 200 + 400)});
  }
  TTextLayer Layer;
  TLayerTextRenderer Renderer;
};

// Clicks spread over the lines and along them.
std::vector<TPoint> CaretBenchClicks(int32_t pitch, int64_t count) {
  std::vector<TPoint> clicks;
  // X stays within 37 to 1836. 7919 shares no factor with 10, 200 or 2000, so the line numbers
  // spread without early repeats: for 200 lines, i = 1 gives 7919 % 200 = 119, and a pitch of 80
  // puts y at 120 + 119 * 80 = 9640.
  for (int32_t i = 0; i < 64; ++i)
    clicks.push_back({37 + (i * 431) % 1800, int32_t(120 + (int64_t(i) * 7919 % count) * pitch)});
  return clicks;
}

void BM_CaretMoveTo(benchmark::State& state) {
  TCaretBenchLayer bench(state.range(0));
  TTextToolCaret caret(&bench.Renderer, &bench.Layer);
  const std::vector<TPoint> clicks = CaretBenchClicks(LineBasePitch(bench.Renderer), state.range(0));
  for (auto _ : state) {
    for (const TPoint p : clicks) {
      caret.MoveTo(p);
      benchmark::DoNotOptimize(caret.Character());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(clicks.size()));
}

void BM_CaretBaselines(benchmark::State& state) {
  TCaretBenchLayer bench(state.range(0));
  const int32_t count = int32_t(state.range(0));
  for (auto _ : state) {
    for (int32_t i = 0; i < count; ++i)
      benchmark::DoNotOptimize(LineBaseRect(bench.Renderer, bench.Layer, i));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The peer: one laid-out QTextLayout per line, as an editor built on it keeps them.
struct TQtCaretBench {
  explicit TQtCaretBench(int64_t count) : Font(CaretBenchFamily) {
    Font.setPixelSize(CaretBenchSize);
    for (const QString& line : CaretBenchLines(count)) {
      // Held by pointer because a QTextLayout can be neither copied nor moved into the vector.
      auto layout = std::make_unique<QTextLayout>(line, Font);
      Lay(*layout);
      Layouts.push_back(std::move(layout));
    }
    // Needs at least one line, as front() of an empty vector is undefined.
    Pitch = Layouts.front()->lineAt(0).height();
  }
  static double Lay(QTextLayout& layout) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Only one line is created, so it must be wide enough to take the whole text without wrapping.
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
  }
  QFont Font;
  std::vector<std::unique_ptr<QTextLayout>> Layouts;
  double Pitch = 0;
};

void BM_QTextLayoutXToCursor(benchmark::State& state) {
  TQtCaretBench bench(state.range(0));
  const std::vector<TPoint> clicks = CaretBenchClicks(int32_t(bench.Pitch), state.range(0));
  for (auto _ : state) {
    for (const TPoint p : clicks) {
      // The line by its band, as the caret finds it, then the character.
      std::size_t line = bench.Layouts.size() - 1;
      for (std::size_t i = 0; i < bench.Layouts.size(); ++i)
        if (p.Y <= double(i + 1) * bench.Pitch) {
          line = i;
          break;
        }
      benchmark::DoNotOptimize(bench.Layouts[line]->lineAt(0).xToCursor(p.X));
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(clicks.size()));
}

void BM_QTextLayoutBaselines(benchmark::State& state) {
  TQtCaretBench bench(state.range(0));
  for (auto _ : state) {
    for (const auto& layout : bench.Layouts)
      benchmark::DoNotOptimize(TQtCaretBench::Lay(*layout));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_CaretMoveTo)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTextLayoutXToCursor)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaretBaselines)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTextLayoutBaselines)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
