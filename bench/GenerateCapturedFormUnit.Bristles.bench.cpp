// The bristle generator's worst case of the window (size 180, amount 100, bristle size 50,
// clumpiness 50) against drawing the same dabs as antialiased ellipses with QPainter into a
// 16-bit grey image; and the gradient editor's picture (the 340 x 24 strip with its handles)
// against a QLinearGradient fill of the same stops.

#include "bench/OVT.FMX.BenchMain.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "ui/presetmanager/GradientEditorFormUnit.Preview.h"
#include "ui/presetmanager/models/GenerateCapturedFormUnit.Bristles.h"
#include "ui/presetmanager/models/GenerateCapturedFormUnit.RandomTable.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <vector>

namespace BristlesBench {

constexpr uint16_t Size = 180, Amount = 100, Bristle = 50, Clump = 50;

struct TDab {
  int32_t X, Y, Diameter;
};

// The dabs the generator draws for the worst case: the same spiral, mask and sizes.
std::vector<TDab> WorstCaseDabs() {
  const TPaintCoreBuffer mask =
      BuildBrushMask(TPaintCoreBrushShape::Circle, Size, 75, 100, 0, TPaintCoreBrushProfile::Dull);
  const int32_t radius = Size / 2, half = Bristle / 2;
  const float spread = Amount / 1000.0f, step = 360.0f / ((std::sqrt(5.0f) + 1.0f) * 0.5f);
  std::vector<TDab> dabs;
  float theta = 0;
  for (int32_t i = 0; i < BristleSpiralSteps; ++i, theta += step) {
    const float r = spread * std::sqrt(theta);
    const float angle = theta * (std::numbers::pi_v<float> / 180.0f);
    const int32_t x = RoundToInt32(r * std::cos(angle)) + radius, y = RoundToInt32(r * std::sin(angle)) + radius;
    if ((x - radius) * (x - radius) + (y - radius) * (y - radius) >= radius * radius)
      continue;
    const uint16_t value = *reinterpret_cast<const uint16_t*>(mask.Pixel(x, y));
    if (BristleHardness(value) == 0)
      continue;
    const uint8_t t = BristleRandomValue(128 - radius + y, 128 - radius + x);
    dabs.push_back({x + half, y + half, BristleDiameter(Bristle, Clump, t, value)});
  }
  return dabs;
}

void BM_GenerateBristleBrush(benchmark::State& state) {
  for (auto _ : state) {
    TPaintCoreBuffer brush;
    benchmark::DoNotOptimize(GenerateBristleBrush(brush, Size, TPaintCoreBrushProfile::Dull, Amount, Bristle, Clump,
                                                  TPaintCoreBrushProfile::Dull));
  }
}
BENCHMARK(BM_GenerateBristleBrush)->Unit(benchmark::kMillisecond);

void BM_QPainterEllipses(benchmark::State& state) {
  const std::vector<TDab> dabs = WorstCaseDabs();
  state.counters["dabs"] = double(dabs.size());
  for (auto _ : state) {
    QImage image(Size + Bristle, Size + Bristle, QImage::Format_Grayscale16);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 64));
    for (const TDab& dab : dabs)
      painter.drawEllipse(QPointF(dab.X, dab.Y), dab.Diameter / 2.0, dab.Diameter / 2.0);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QPainterEllipses)->Unit(benchmark::kMillisecond);

TGradientData Stops() {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  gradient.AddSegment(0, 0.2f, 0.4f, TGradientColor::Create(1, 0, 0, 1), TGradientColor::Create(0, 1, 0, 1),
                      TGradientSegmentStyle::Linear);
  gradient.AddSegment(0.4f, 0.7f, 1, TGradientColor::Create(0, 1, 0, 1), TGradientColor::Create(0, 0, 1, 0.5f),
                      TGradientSegmentStyle::Linear);
  return gradient;
}

// Every picture after an edit: the stop moves each time.
void BM_GradientEditorStrip(benchmark::State& state) {
  TGradientEditorPreview preview;
  preview.Initialize(QSize(352, 54));
  TGradientData gradient = Stops();
  int32_t step = 0;
  for (auto _ : state) {
    gradient.Segment(0).Right = gradient.Segment(1).Left = 0.3f + float(++step % 20) / 100.0f;
    preview.Build(gradient, 2);
    benchmark::DoNotOptimize(preview.GetBitmap().constBits());
  }
}
BENCHMARK(BM_GradientEditorStrip)->Unit(benchmark::kMicrosecond);

// The picture after another handle was selected: the same gradient.
void BM_GradientEditorStripSelect(benchmark::State& state) {
  TGradientEditorPreview preview;
  preview.Initialize(QSize(352, 54));
  const TGradientData gradient = Stops();
  int32_t handle = 0;
  for (auto _ : state) {
    preview.Build(gradient, ++handle % 5);
    benchmark::DoNotOptimize(preview.GetBitmap().constBits());
  }
}
BENCHMARK(BM_GradientEditorStripSelect)->Unit(benchmark::kMicrosecond);

void BM_QLinearGradientStrip(benchmark::State& state) {
  QImage image(340, 24, QImage::Format_ARGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    QLinearGradient ramp(0, 0, 339, 0);
    ramp.setColorAt(0, QColor(255, 0, 0));
    ramp.setColorAt(0.4, QColor(0, 255, 0));
    ramp.setColorAt(1, QColor(0, 0, 255, 128));
    painter.fillRect(image.rect(), ramp);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QLinearGradientStrip)->Unit(benchmark::kMicrosecond);

}  // namespace BristlesBench

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
