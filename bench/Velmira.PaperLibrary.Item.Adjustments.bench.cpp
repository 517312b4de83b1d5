// A paper's adjustments (contrast and brightness table, inversion, linear scaling) on a
// 2048 x 2048 paper at scales from 0.25 to 4, against OpenCV's LUT and resize (bilinear),
// single-threaded on both sides. Both sides start from a copy of the raw paper.

#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <random>

namespace {

constexpr int32_t Side = 2048;

std::vector<uint8_t> RawPaper() {
  std::vector<uint8_t> pixels(size_t(Side) * Side);
  std::mt19937 random(7);
  for (uint8_t& pixel : pixels)
    pixel = uint8_t(random() >> 24);
  return pixels;
}

void BM_ApplyPaperAdjustments(benchmark::State& state) {
  const float scale = float(state.range(0)) / 100.0f;
  const std::vector<uint8_t> raw = RawPaper();
  for (auto _ : state) {
    TPaintCoreBuffer paper = TPaintCoreBuffer::CreateFromMemory(raw.data(), Side, Side, TZTKColorFormat::Gray8);
    const TPaintCoreBuffer adjusted = ApplyPaperAdjustments(std::move(paper), scale, 40, -10, true);
    benchmark::DoNotOptimize(adjusted.Data());
  }
}

void BM_OpenCVLutResize(benchmark::State& state) {
  cv::setNumThreads(1);
  const double scale = double(state.range(0)) / 100.0;
  std::vector<uint8_t> raw = RawPaper();
  cv::Mat table(1, 256, CV_8U);
  for (int v = 0; v < 256; ++v) {
    const int spread = std::abs(128 - v) * 40 / 256;
    table.at<uint8_t>(v) = uint8_t(255 - std::clamp((v <= 126 ? v - spread : v + spread) - 10, 0, 255));
  }
  const int side = std::max(2, int(std::nearbyint(Side * scale)));
  for (auto _ : state) {
    const cv::Mat in = cv::Mat(Side, Side, CV_8U, raw.data()).clone();
    cv::Mat looked, out;
    cv::LUT(in, table, looked);
    if (scale != 1.0)
      cv::resize(looked, out, cv::Size(side, side), 0, 0, cv::INTER_LINEAR);
    benchmark::DoNotOptimize(scale != 1.0 ? out.data : looked.data);
  }
}

} // namespace

BENCHMARK(BM_ApplyPaperAdjustments)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVLutResize)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
