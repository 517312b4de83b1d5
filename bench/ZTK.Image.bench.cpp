// The canvas view's paint of a 2560 x 1440 viewport at several scales, in milliseconds per
// frame (the budget is one 60 Hz frame, 16.7 ms), against QPainter::drawImage scaling the
// same pyramid level; and the time from a 64 x 64 change to its pixels in the back buffer.
// The peer runs first; the view prints its ratio to it, elapsed (vs_peer) and in processor
// time of the whole process (cpu_vs_peer); at 100 % also to the bound of a bare memcpy of
// the same bytes on the same threads (vs_bound, cpu_vs_bound).

#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchView.h"
#include "view/ZTK.Image.h"
#include "engine/ZTK.TilePyramid.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int ViewWidth = 2560, ViewHeight = 1440;
constexpr int DocumentWidth = 6000, DocumentHeight = 4000;

// A view of the pattern document at a scale, painted once so that its level is rendered.
std::unique_ptr<TZTKCustomImage> MakeView(float scale, QImage& target) {
  TZTKDocument& document = BenchViewWorld().PatternDocument(DocumentWidth, DocumentHeight);
  auto view = std::make_unique<TZTKCustomImage>();
  view->SetOptions({TZTKImageBoxOption::ProjectionLevels});
  view->resize(ViewWidth, ViewHeight);
  view->SetDocument(&document);
  view->SetScale(scale);
  target = QImage(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
  view->render(&target);
  return view;
}

// The view re-renders its whole back buffer and copies it out, as a full repaint does.
void BM_ImagePaint(benchmark::State& state) {
  const float scale = float(state.range(0)) / 100.0f;
  QImage target;
  const std::unique_ptr<TZTKCustomImage> view = MakeView(scale, target);
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    view->SetBufferValid(false);
    view->render(&target);
  });
  ReportVsPeer(state, "paint " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  ReportCpuVsPeer(state, "paint " + std::to_string(state.range(0)), cpu);
  view->SetDocument(nullptr);
}

// The pixels of the pyramid level the view reads at scale, as a Qt image.
QImage LevelImage(float scale) {
  const int level = TZTKTilePyramid::OptimalLevel(DocumentWidth, DocumentHeight, scale);
  QImage image(DocumentWidth >> level, DocumentHeight >> level, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row[x] = PatternColor(x << level, y << level);
    }
  }
  return image;
}

// Qt scaling the same level into a viewport of the same size, nearest neighbour.
void BM_QPainterDrawImage(benchmark::State& state) {
  const float scale = float(state.range(0)) / 100.0f;
  BenchViewWorld();
  const QImage level = LevelImage(scale);
  QImage target(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
  const QRectF destination(0, 0, DocumentWidth * double(scale), DocumentHeight * double(scale));
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(target.rect(), QColor(0x80, 0x80, 0x80));
    painter.drawImage(destination, level, QRectF(level.rect()));
    painter.end();
  });
  RecordPeer("paint " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  RecordPeerCpu("paint " + std::to_string(state.range(0)), cpu);
}

// The bound beside the paint at 100 %: the viewport's bytes moved twice by memcpy on the
// same pool, in from a window of the document's width and out to a target.
void BM_ImageCopyBound(benchmark::State& state) {
  TimeViewCopyBound(state, "paint " + std::to_string(state.range(0)), ViewWidth, ViewHeight, DocumentWidth,
                    DocumentHeight);
}

// From a change of 64 x 64 document pixels to those pixels in the back buffer: the worker
// rebuilds the tiles from a copy of the document, the main thread repaints.
void BM_ImageChangeLatency(benchmark::State& state) {
  QImage target;
  const std::unique_ptr<TZTKCustomImage> view = MakeView(1.0f, target);
  int32_t step = 0;
  std::chrono::duration<double, std::milli> total{0};
  for (auto _ : state) {
    const int32_t x = 64 * (step++ % 32);
    const auto start = std::chrono::steady_clock::now();
    view->Rebuild({x, 128, x + 64, 192}, {TZTKImageRebuildOption::Async, TZTKImageRebuildOption::Repaint});
    // The program's event loop serves the worker's repaint call as soon as it is posted.
    while (view->RebuildQueue().JobCount() > 0) {
      QCoreApplication::processEvents();
    }
    view->render(&target, QPoint(), QRegion(x, 128, 64, 64));
    total += std::chrono::steady_clock::now() - start;
  }
  ReportFrames(state, total);
  view->SetDocument(nullptr);
}

}  // namespace

BENCHMARK(BM_QPainterDrawImage)->Arg(10)->Arg(50)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageCopyBound)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImagePaint)->Arg(10)->Arg(50)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageChangeLatency)->Unit(benchmark::kMillisecond)->UseRealTime();
