// Resampling per filter against OpenCV's resize, single-threaded on both sides.

#include "bench/Core.Bitmap.BenchImages.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int kW = 1024, kH = 768;

// Piece by piece as the bitmap scaler runs it: 128 x 128 destination pieces when
// enlarging, smaller squares when reducing.
void ResampleImage(const std::vector<uint8_t>& src, std::vector<uint8_t>& dst, int dw, int dh,
                   TBitmapScaleQuality q) {
  const TMappingTable table({0, 0, kW, kH}, {0, 0, dw, dh}, q, false);
  TResampleChannels ch;
  TResampleChannels::For(TZTKColorFormat::RGBA8, ch);
  const int piece = dw >= kW ? 128 : std::max(1, static_cast<int>(std::nearbyint(128.0f * dw / kW)));
  std::vector<uint8_t> window;
  for (int top = 0; top < dh; top += piece)
    for (int left = 0; left < dw; left += piece) {
      TResamplePiece resampler(table, ch, {left, top, std::min(left + piece, dw), std::min(top + piece, dh)});
      const TRect r = resampler.Window();
      window.resize(static_cast<size_t>(r.Width()) * r.Height() * 4);
      for (int y = r.Top; y < r.Bottom; ++y)
        std::copy_n(&src[(static_cast<size_t>(y) * kW + r.Left) * 4], r.Width() * 4,
                    &window[static_cast<size_t>(y - r.Top) * r.Width() * 4]);
      resampler.PrepareWindow(window.data());
      for (int y = top; y < std::min(top + piece, dh); ++y)
        resampler.ResampleRow(window.data(), y, &dst[(static_cast<size_t>(y) * dw + left) * 4]);
    }
}

void BM_Resample(benchmark::State& state) {
  const auto q = static_cast<TBitmapScaleQuality>(state.range(0));
  const double factor = state.range(1) / 100.0;
  const int dw = static_cast<int>(kW * factor), dh = static_cast<int>(kH * factor);
  const auto src = BenchPicture(kW, kH);
  std::vector<uint8_t> dst(static_cast<size_t>(dw) * dh * 4);
  for (auto _ : state) {
    ResampleImage(src, dst, dw, dh, q);
    benchmark::DoNotOptimize(dst.data());
  }
  SetMegapixels(state, double(dw) * dh);
}

void BM_OpenCVResize(benchmark::State& state) {
  cv::setNumThreads(1);
  const double factor = state.range(1) / 100.0;
  auto src = BenchPicture(kW, kH);
  const cv::Mat in(kH, kW, CV_8UC4, src.data());
  cv::Mat out;
  for (auto _ : state) {
    cv::resize(in, out, cv::Size(int(kW * factor), int(kH * factor)), 0, 0, int(state.range(0)));
    benchmark::DoNotOptimize(out.data);
  }
  SetMegapixels(state, double(out.cols) * out.rows);
}

void Filters(benchmark::internal::Benchmark* b) {
  for (int q = 0; q <= 5; ++q)
    for (int f : {200, 37}) b->Args({q, f});
}

// OpenCV's nearest, linear, cubic and Lanczos-4 interpolations, and its area average.
void OpenCVFilters(benchmark::internal::Benchmark* b) {
  for (int q : {cv::INTER_NEAREST, cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4, cv::INTER_AREA})
    for (int f : {200, 37}) b->Args({q, f});
}

}  // namespace

BENCHMARK(BM_Resample)->Apply(Filters)->ArgNames({"quality", "percent"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVResize)->Apply(OpenCVFilters)->ArgNames({"interp", "percent"})->Unit(benchmark::kMillisecond);
