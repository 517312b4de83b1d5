// The value and colour controls: the preview panel's redraw at 1920 by 1080 from an 8192 by
// 8192 source delivered row by row (whole rows, or only the pixels shown, on the UI thread or
// from the pool), against QPainter::drawImage scaling the same area with
// Qt::FastTransformation; the track-bar edit's paint against a QSlider beside a QLineEdit of the
// same size; building a 400 by 400 colour wheel; and a colour-set view of 5,000 swatches.
// Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/controls/OVT.FMX.ColorSetView.h"
#include "ui/controls/OVT.FMX.ColorWheel.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include <cstring>

namespace {

constexpr int SourceSide = 8192;
constexpr QSize PanelSize(1920, 1080);

// One source for both sides, half of it translucent so that the checker is composed.
const QImage& Source() {
  static const QImage source = [] {
    QImage image(SourceSide, SourceSide, QImage::Format_ARGB32);
    for (int y = 0; y < SourceSide; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < SourceSide; ++x) {
        line[x] = qRgba(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF, x < SourceSide / 2 ? 255 : 128);
      }
    }
    return image;
  }();
  return source;
}

enum class TRowDelivery { Whole, Sampled, SampledConcurrent };

// The panel over the shared source, which nothing writes while it is shown.
void PreviewRedraw(benchmark::State& state, TRowDelivery delivery) {
  const bool sampled = delivery != TRowDelivery::Whole;
  const QImage& source = Source();
  TOVTPreviewPanel panel;
  panel.resize(PanelSize);
  panel.OnGetSourceSize = [&] { return source.size(); };
  panel.OnGetSourceClip = [&] { return source.rect(); };
  if (sampled) {
    panel.OnGetSourceSampledRow = [&](int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row) {
      PreviewSampleRow(reinterpret_cast<const TOVTPreviewPanelPixel*>(source.constScanLine(y)), columns, row);
    };
  } else {
    panel.OnGetSourceRow = [&](int y, std::span<TOVTPreviewPanelPixel> row) {
      std::memcpy(row.data(), source.constScanLine(y), row.size_bytes());
    };
  }
  panel.SetSampledRowsConcurrent(delivery == TRowDelivery::SampledConcurrent);
  panel.SetAutoFit(false);
  panel.InitPreview();
  panel.SetZoom(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    panel.ResetPreview(true);
    panel.DrawPreview();
    benchmark::DoNotOptimize(panel.BackBuffer().constBits());
  }
  state.SetItemsProcessed(state.iterations() * PanelSize.width() * PanelSize.height());
}

void BM_PreviewRedraw(benchmark::State& state) { PreviewRedraw(state, TRowDelivery::Whole); }
void BM_PreviewRedrawSampled(benchmark::State& state) { PreviewRedraw(state, TRowDelivery::Sampled); }
void BM_PreviewRedrawSampledConcurrent(benchmark::State& state) { PreviewRedraw(state, TRowDelivery::SampledConcurrent); }

void BM_QPainterDrawImage(benchmark::State& state) {
  const QImage& source = Source();
  const int zoom = static_cast<int>(state.range(0));
  const QRect area(0, 0, PanelSize.width() * 100 / zoom, PanelSize.height() * 100 / zoom);
  QImage target(PanelSize, QImage::Format_RGB32);
  for (auto _ : state) {
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawImage(QRect(QPoint(0, 0), PanelSize), source, area, Qt::AutoColor);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetItemsProcessed(state.iterations() * PanelSize.width() * PanelSize.height());
}

template <class TWidget>
void PaintRepeatedly(benchmark::State& state, TWidget& widget) {
  widget.resize(100, 22);
  QImage target(widget.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    widget.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

void BM_TrackBarEditPaint(benchmark::State& state) {
  TOVTTrackBarEdit edit;
  edit.SetValue(40);
  PaintRepeatedly(state, edit);
}

void BM_QSliderAndQLineEditPaint(benchmark::State& state) {
  QWidget pair;
  auto* layout = new QHBoxLayout(&pair);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setValue(40);
  auto* edit = new QLineEdit("40");
  edit->setFixedWidth(28);
  layout->addWidget(slider, 1);
  layout->addWidget(edit);
  PaintRepeatedly(state, pair);
}

void BM_ColorWheelBuild(benchmark::State& state) {
  TOVTColorWheel wheel;
  wheel.resize(400, 400);
  QImage target(wheel.size(), QImage::Format_ARGB32_Premultiplied);
  float hue = 0;
  for (auto _ : state) {
    // A new hue drops the cached image, so each paint builds it again.
    hue = hue > 0.5f ? 0.1f : 0.7f;
    wheel.SetHue(hue);
    wheel.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

void BM_ColorSetView5000(benchmark::State& state) {
  TOVTColorSetView view;
  view.resize(240, 400);
  view.OnGetSwatch = [](QWidget*, int index) { return qRgb(index & 0xFF, (index >> 8) & 0xFF, 128); };
  QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view.SetSwatchCount(5000);
    view.ScrollToBottom();
    view.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

BENCHMARK(BM_PreviewRedraw)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRedrawSampled)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRedrawSampledConcurrent)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDrawImage)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackBarEditPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSliderAndQLineEditPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorWheelBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorSetView5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
