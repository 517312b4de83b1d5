// The precise outline of a painting tool's tip: the edge pixels of the soft round brush's
// 16-bit mask at size 999, beside OpenCV's findContours (every boundary pixel, outer contours
// only) on the same mask thresholded at the outline's level to 8 bits, and beside the
// threshold and findContours together. Counter: the outline's time as a ratio to OpenCV's.

#include "bench/ZTK.BenchEngine.h"
#include "paintcore/Core.PaintCore.BrushData.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.FixedBrush.h"
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr uint16_t TipSize = 999;

// The tip's mask as the outline builds it at scale 1.
const TPaintCoreBuffer& Mask() {
  static const TPaintCoreBuffer mask = [] {
    BenchEngine();
    TPaintCore engine(1);
    engine.Initialize();
    TPaintCorePaintSettings settings = TPaintCorePaintSettings::Default();
    settings.BrushSettings = PaintingToolFixedBrush(0, TipSize, false, 100, false);
    TPaintCoreBrushType* type = engine.BrushOperators().GetType(settings.BrushSettings.General_BrushType);
    const std::shared_ptr<TPaintCoreBrushData> data = type ? type->BuildBrushData(settings, true) : nullptr;
    return data ? TPaintCoreBuffer::CreateCopy(data->Mask().View()) : TPaintCoreBuffer();
  }();
  return mask;
}

cv::Mat MaskMat() {
  const TPaintCoreBuffer& mask = Mask();
  return cv::Mat(mask.Height(), mask.Width(), CV_16UC1, const_cast<uint8_t*>(mask.View().Data));
}

cv::Mat Thresholded() {
  cv::Mat inside;
  cv::compare(MaskMat(), TPaintingToolOutlinePreciseOverlay::EdgeThreshold, inside, cv::CMP_GT);
  return inside;
}

double& OutlineSeconds() {
  static double seconds = 0;
  return seconds;
}

void BM_PreciseOutline(benchmark::State& state) {
  if (Mask().IsEmpty()) {
    state.SkipWithError("no mask");
    return;
  }
  size_t points = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::vector<TPoint> outline = TPaintingToolOutlinePreciseOverlay::OutlinePoints(Mask().View());
    points = outline.size();
    benchmark::DoNotOptimize(outline.data());
  }
  OutlineSeconds() = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                     double(state.iterations());
  state.counters["points"] = double(points);
  state.counters["side"] = Mask().Width();
}

void SetRatio(benchmark::State& state, std::chrono::steady_clock::time_point start, size_t points) {
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
  state.counters["points"] = double(points);
  if (OutlineSeconds() > 0) state.counters["outline_time_ratio"] = OutlineSeconds() / seconds;
}

// The outer contours' pixels of an 8-bit mask, every boundary pixel kept.
size_t ContourPoints(const cv::Mat& inside) {
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(inside, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
  size_t points = 0;
  for (const auto& contour : contours) points += contour.size();
  return points;
}

void BM_OpenCVFindContours(benchmark::State& state) {
  const cv::Mat inside = Thresholded();
  size_t points = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(points = ContourPoints(inside));
  SetRatio(state, start, points);
}

void BM_OpenCVThresholdAndFindContours(benchmark::State& state) {
  const cv::Mat mask = MaskMat();
  size_t points = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    cv::Mat inside;
    cv::compare(mask, TPaintingToolOutlinePreciseOverlay::EdgeThreshold, inside, cv::CMP_GT);
    benchmark::DoNotOptimize(points = ContourPoints(inside));
  }
  SetRatio(state, start, points);
}

}  // namespace

BENCHMARK(BM_PreciseOutline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVFindContours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVThresholdAndFindContours)->Unit(benchmark::kMillisecond)->UseRealTime();
