// The main window's furniture: parsing and laying out 100 KB of label markup against a QLabel
// showing the same markup as rich text, and the property bar's relayout when the main window
// is resized. Runs under the offscreen platform inside the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/controls/OVT.FMX.HtmlLabel.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include <memory>
#include <vector>

namespace {

// About 100 KB of text in lines with bold, italic, coloured and linked words.
QString Markup(int variant) {
  QString text;
  int line = 0;
  while (text.size() < 100 * 1024) {
    text += QStringLiteral("Line %1: plain words, <b>bold words</b>, <i>italic <b>and both</b></i>, "
                           "<font color=\"#FF3366\">colour</font> and a <a href=\"https://example.org/%2\">link</a>.\n")
                .arg(line++)
                .arg(variant);
  }
  return text;
}

void BM_HtmlLabelParseAndLayout(benchmark::State& state) {
  const QString texts[2] = {Markup(0), Markup(1)};
  TOVTHtmlLabel label;
  label.SetAutoSize(true);
  int i = 0;
  for (auto _ : state) {
    label.SetText(texts[i++ & 1]);
    benchmark::DoNotOptimize(label.TextSize());
  }
  state.SetBytesProcessed(state.iterations() * texts[0].size() * 2);
}

void BM_QLabelRichTextParseAndLayout(benchmark::State& state) {
  const QString texts[2] = {Markup(0), Markup(1)};
  QLabel label;
  label.setTextFormat(Qt::RichText);
  int i = 0;
  for (auto _ : state) {
    label.setText(texts[i++ & 1]);
    benchmark::DoNotOptimize(label.sizeHint());
  }
  state.SetBytesProcessed(state.iterations() * texts[0].size() * 2);
}

// Twelve panels and a quick-access frame in a shown main window, resized back and forth.
void BM_PropertyBarResize(benchmark::State& state) {
  QWidget main;
  main.resize(1600, 400);
  auto* area = new TOVTPropertyBarArea(&main);
  std::vector<std::unique_ptr<TOVTDockFrame>> frames;
  for (int i = 0; i < 13; ++i) {
    frames.push_back(std::make_unique<TOVTDockFrame>(TOVTDockFrameStyle::PropertyBar, QString::number(i)));
    frames.back()->SetMinSize(QPointF(80 + i, 0));
    frames.back()->resize(80 + i, 30);
    if (i < 12) {
      area->AddPanel(frames.back().get(), false, TOVTPropertyBarZone::Top);
    }
  }
  area->SetQuickAccess(frames.back().get());
  main.show();
  int i = 0;
  for (auto _ : state) {
    area->resize((i++ & 1) != 0 ? 1400 : 1000, area->height());
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_HtmlLabelParseAndLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QLabelRichTextParseAndLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyBarResize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
