// Shape fills against QPainter, side by side: an anti-aliased ellipse and a rounded rectangle
// nearly as large as a 2000 x 2000 straight-alpha RGBA8 target, drawn half transparent over
// opaque pixels, and a QPainter with antialiasing into an ARGB32 QImage of the same size.

#include "bench/ZTK.BenchEngine.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"
#include "engine/composite/ZTK.Buffer.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Side = 2000;
constexpr TColorRGBA8 Fill{40, 120, 200, 128};

enum class TShape { Ellipse, RoundRect };

void Ours(benchmark::State& state, TShape shape) {
  BenchEngine();
  TZTKBuffer buffer;
  buffer.SetSize(Side, Side, TZTKColorFormat::RGBA8);
  TZTKBufferHelper(buffer).Clear(TColorRGBA8{255, 255, 255, 255});
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  renderer.SetFillColor(Fill);
  renderer.Attach(buffer);
  for (auto _ : state) {
    if (shape == TShape::Ellipse)
      renderer.Ellipse(1000, 1000, 990.5f, 700.25f);
    else
      renderer.RoundRect(10.5f, 10.5f, 1989.5f, 1989.5f, 150);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * Side * Side);
}

void WithQPainter(benchmark::State& state, TShape shape) {
  QImage image(Side, Side, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 120, 40, 128));
  for (auto _ : state) {
    if (shape == TShape::Ellipse)
      painter.drawEllipse(QPointF(1000, 1000), 990.5, 700.25);
    else
      painter.drawRoundedRect(QRectF(10.5, 10.5, 1979, 1979), 150, 150);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * Side * Side);
}

void BM_EllipseFill(benchmark::State& state) { Ours(state, TShape::Ellipse); }
void BM_EllipseFillQPainter(benchmark::State& state) { WithQPainter(state, TShape::Ellipse); }
void BM_RoundRectFill(benchmark::State& state) { Ours(state, TShape::RoundRect); }
void BM_RoundRectFillQPainter(benchmark::State& state) { WithQPainter(state, TShape::RoundRect); }
BENCHMARK(BM_EllipseFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EllipseFillQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundRectFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundRectFillQPainter)->Unit(benchmark::kMillisecond);

}  // namespace
