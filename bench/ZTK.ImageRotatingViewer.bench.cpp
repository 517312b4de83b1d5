// The rotating viewer's paint of a 2560 x 1440 viewport turned by 30 and 90 degrees, in
// milliseconds per frame (the budget is one 60 Hz frame, 16.7 ms), beside the same view
// unturned, each beside QPainter::drawImage turning the same pixels, nearest neighbour, and
// beside the bound of a bare memcpy of the same bytes on the same threads. Ratios come as
// elapsed time (vs_peer, vs_bound) and as the process's processor time (cpu_vs_peer,
// cpu_vs_bound), which other programs on the machine disturb far less.

#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchView.h"
#include "view/ZTK.ImageRotatingViewer.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>

namespace {

constexpr int ViewWidth = 2560, ViewHeight = 1440;
constexpr int DocumentWidth = 4000, DocumentHeight = 3000;

// The viewer re-renders its whole back buffer and copies it out, as a full repaint of its
// viewport does: the scroll bars beside the viewport are widgets of their own, which such a
// repaint leaves alone, so the render covers the viewport only.
void BM_RotatedPaint(benchmark::State& state) {
  TZTKDocument& document = BenchViewWorld().PatternDocument(DocumentWidth, DocumentHeight);
  auto view = std::make_unique<TZTKCustomImageRotatingViewer>();
  view->resize(ViewWidth, ViewHeight);
  view->SetDocument(&document);
  view->SetAngle(int32_t(state.range(0)));
  view->CenterViewport();
  QImage target(view->size(), QImage::Format_ARGB32_Premultiplied);
  view->render(&target);
  const TRect viewport = view->GetViewportRect();
  const QRegion shown(viewport.Left, viewport.Top, int(viewport.Width()), int(viewport.Height()));
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    view->SetBufferValid(false);
    view->render(&target, QPoint(), shown);
  });
  ReportVsPeer(state, std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  ReportCpuVsPeer(state, std::to_string(state.range(0)), cpu);
  view->SetDocument(nullptr);
}

// Qt turning the same pixels about the viewport's centre into a buffer of the same size.
void BM_QPainterRotatedImage(benchmark::State& state) {
  BenchViewWorld();
  QImage image(DocumentWidth, DocumentHeight, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row[x] = PatternColor(x, y);
    }
  }
  QImage target(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(target.rect(), QColor(0x80, 0x80, 0x80));
    painter.translate(ViewWidth / 2.0, ViewHeight / 2.0);
    painter.rotate(double(state.range(0)));
    painter.drawImage(QPointF(-DocumentWidth / 2.0, -DocumentHeight / 2.0), image);
    painter.end();
  });
  RecordPeer(std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  RecordPeerCpu(std::to_string(state.range(0)), cpu);
}

// The bound beside each angle: the viewport's bytes moved twice by memcpy on the same pool,
// in from a window of the document's width and out to a target.
void BM_ViewCopyBound(benchmark::State& state) {
  TimeViewCopyBound(state, std::to_string(state.range(0)), ViewWidth, ViewHeight, DocumentWidth, DocumentHeight);
}

}  // namespace

// The peer and the bound first: ours then prints its ratios to them.
BENCHMARK(BM_QPainterRotatedImage)->Arg(0)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewCopyBound)->Arg(0)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotatedPaint)->Arg(0)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();
