// Bilinear rotation by 30 degrees against OpenCV's warpAffine, single-threaded.

#include "bench/Core.Bitmap.BenchImages.h"
#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"
#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int kW = 1024, kH = 768;

// Piece by piece as the bitmap transformation runs it: point buffer, one window read,
// rows sampled.
void RotateImage(const std::vector<uint8_t>& src, std::vector<uint8_t>& dst, const TZTKAffineTransformation& t) {
  const TRect clip{0, 0, kW - 1, kH - 1};
  const uint8_t fill[4] = {0, 0, 0, 0};
  TPointBuffer points;
  std::vector<uint8_t> window;
  for (int top = 0; top < kH; top += 128)
    for (int left = 0; left < kW; left += 128) {
      const TRect r{left, top, std::min(left + 128, kW) - 1, std::min(top + 128, kH) - 1};
      TRect b;
      TBitmapTransformationHelper::CreatePointBuffer256(points, clip, r, t, b);
      if (b.IsEmpty()) continue;
      b = {std::max(b.Left - 2, 0), std::max(b.Top - 2, 0), std::min(b.Right + 2, kW), std::min(b.Bottom + 2, kH)};
      window.resize(static_cast<size_t>(b.Width()) * b.Height() * 4);
      for (int y = b.Top; y < b.Bottom; ++y)
        std::copy_n(&src[(static_cast<size_t>(y) * kW + b.Left) * 4], b.Width() * 4,
                    &window[static_cast<size_t>(y - b.Top) * b.Width() * 4]);
      const int rw = r.Width() + 1;
      for (int y = r.Top; y <= r.Bottom; ++y)
        SampleLinearRow(TZTKColorFormat::RGBA8, points.Data() + (y - r.Top) * rw, rw, {window.data(), b, 4}, clip, fill,
                        &dst[(static_cast<size_t>(y) * kW + r.Left) * 4]);
    }
}

void BM_Rotate30(benchmark::State& state) {
  const auto src = BenchPicture(kW, kH);
  std::vector<uint8_t> dst(src.size());
  TZTKAffineTransformation t;
  t.Rotate(kW / 2.0f, kH / 2.0f, 30.0f);
  t.SetSrcRect({0, 0, kW - 1, kH - 1});
  t.PrepareTransform();
  for (auto _ : state) {
    RotateImage(src, dst, t);
    benchmark::DoNotOptimize(dst.data());
  }
  SetMegapixels(state, double(kW) * kH);
}

void BM_OpenCVWarpAffine30(benchmark::State& state) {
  cv::setNumThreads(1);
  auto src = BenchPicture(kW, kH);
  const cv::Mat in(kH, kW, CV_8UC4, src.data());
  const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kW / 2.0f, kH / 2.0f), 30.0, 1.0);
  cv::Mat out;
  for (auto _ : state) {
    cv::warpAffine(in, out, m, in.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    benchmark::DoNotOptimize(out.data);
  }
  SetMegapixels(state, double(kW) * kH);
}

}  // namespace

BENCHMARK(BM_Rotate30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVWarpAffine30)->Unit(benchmark::kMillisecond);
