// Mask feather (columns, then rows, streamed by rows) against OpenCV's Gaussian blur of the same reach.

#include "bench/Core.Bitmap.BenchImages.h"
#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int kW = 1024, kH = 768;

void BM_MaskBlur(benchmark::State& state) {
  const TBlurKernel kernel(static_cast<float>(state.range(0)));
  auto mask = BenchMask(kW, kH);
  TRowStream<uint8_t> io;
  io.ReadRow = [&](int y, uint8_t* row) { std::copy_n(&mask[y * kW], kW, row); };
  io.WriteRow = [&](int y, const uint8_t* row) { std::copy_n(row, kW, &mask[y * kW]); };
  for (auto _ : state) {
    BlurRows<uint8_t>(kernel, kW, kH, io);
    benchmark::DoNotOptimize(mask.data());
  }
  SetMegapixels(state, double(kW) * kH);
}

void BM_OpenCVGaussianBlur(benchmark::State& state) {
  cv::setNumThreads(1);
  const int r = static_cast<int>(state.range(0));
  auto mask = BenchMask(kW, kH);
  const cv::Mat in(kH, kW, CV_8UC1, mask.data());
  cv::Mat out;
  // The same sigma as the mask feather: the kernel reaches 1/255 at the radius.
  const double sigma = r / std::sqrt(2.0 * std::log(255.0));
  for (auto _ : state) {
    cv::GaussianBlur(in, out, cv::Size(2 * r + 1, 2 * r + 1), sigma, sigma, cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(out.data);
  }
  SetMegapixels(state, double(kW) * kH);
}

}  // namespace

BENCHMARK(BM_MaskBlur)->Arg(10)->Arg(50)->ArgName("radius")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVGaussianBlur)->Arg(10)->Arg(50)->ArgName("radius")->Unit(benchmark::kMillisecond);
