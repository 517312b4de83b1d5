// Mask grow and shrink by a disc against OpenCV's dilate and erode with an elliptic kernel.

#include "bench/Core.Bitmap.BenchImages.h"
#include "core/bitmap/Core.Bitmap.Morphology.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Times growing and shrinking one mask by a disc, ours row by row through callbacks and OpenCV's
// on whole matrices. Cases gives both benchmarks the same kinds and radii, so their results pair
// up. Ours works in place and needs its mask restored between iterations; OpenCV writes to a
// separate output and leaves its input as it was.
constexpr int kW = 1024, kH = 768;

void BM_MaskMorphology(benchmark::State& state) {
  const auto kind = static_cast<TMorphologyKind>(state.range(0));
  const int radius = static_cast<int>(state.range(1));
  auto mask = BenchMask(kW, kH);
  const auto original = mask;
  TRowStream<uint8_t> io;
  io.ReadRow = [&](int y, uint8_t* row) { std::copy_n(&mask[y * kW], kW, row); };
  io.WriteRow = [&](int y, const uint8_t* row) { std::copy_n(row, kW, &mask[y * kW]); };
  for (auto _ : state) {
    // The result overwrites the input, so without this copy each iteration would grow or shrink
    // the previous result further. The pause keeps the copy out of the time.
    state.PauseTiming();
    mask = original;
    state.ResumeTiming();
    Morphology<uint8_t>(kind, kW, kH, radius, io);
    benchmark::DoNotOptimize(mask.data());
  }
  SetMegapixels(state, double(kW) * kH);
}

void BM_OpenCVMorphology(benchmark::State& state) {
  cv::setNumThreads(1);
  const bool grow = state.range(0) == int(TMorphologyKind::Grow);
  const int radius = static_cast<int>(state.range(1));
  auto mask = BenchMask(kW, kH);
  const cv::Mat in(kH, kW, CV_8UC1, mask.data());
  // The side is 2 * radius + 1, so that the disc has a centre pixel: radius 10 gives 21 x 21.
  const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1));
  cv::Mat out;
  for (auto _ : state) {
    if (grow)
      cv::dilate(in, out, disc, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    else
      cv::erode(in, out, disc, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    benchmark::DoNotOptimize(out.data);
  }
  SetMegapixels(state, double(kW) * kH);
}

void Cases(benchmark::internal::Benchmark* b) {
  for (auto kind : {TMorphologyKind::Shrink, TMorphologyKind::Grow})
    for (int r : {2, 10, 25}) b->Args({int(kind), r});
}

}  // namespace

BENCHMARK(BM_MaskMorphology)->Apply(Cases)->ArgNames({"grow", "radius"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVMorphology)->Apply(Cases)->ArgNames({"grow", "radius"})->Unit(benchmark::kMillisecond);
