// Bilinear rotation by 30 degrees of an RGBA8 tiled bitmap against OpenCV's warpAffine of the
// same pixels, both on one thread and both on as many threads as the engine's pool has; and
// the same by the nearest pixel, on one thread.

#include "bench/Core.Bitmap.BenchImages.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/composite/ZTK.Composite.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Times a 30 degree rotation about the picture's centre, by the engine on tiled bitmaps and by
// OpenCV on a packed matrix. RotateTiled and WarpAffine do the work; the small BM_ functions only
// choose threads and interpolation, in matching pairs. Building the pictures and the
// transformation stays outside the timed loops.
constexpr int kW = 1024, kH = 768;

void RotateTiled(benchmark::State& state, TZTKParallelMode mode,
                 TBitmapTransformQuality quality = TBitmapTransformQuality::Linear) {
  BenchEngine();
  InitCompositeTables();
  const auto pixels = BenchPicture(kW, kH);
  TZTKBitmap src, dst;
  src.SetSize(kW, kH, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(src).WriteRect(0, 0, kW, kH, pixels.data());
  dst.SetSize(kW, kH, TZTKColorFormat::RGBA8);
  TZTKAffineTransformation t;
  t.Rotate(kW / 2.0f, kH / 2.0f, 30.0f);
  t.SetSrcRect({0, 0, kW - 1, kH - 1});
  t.PrepareTransform();
  // The output keeps the source's size, so its corners map outside the source and take this
  // transparent black, the same as OpenCV's default constant border of zeros.
  const TBitmapTransformColor fill(TColorRGBA8{0, 0, 0, 0});
  for (auto _ : state)
    TBitmapTransformation::Transform(src, dst, t, quality, fill, nullptr, mode);
  SetMegapixels(state, double(kW) * kH);
}

void WarpAffine(benchmark::State& state, int threads, int interpolation = cv::INTER_LINEAR) {
  // The setting is global to the process, so each run makes its own; otherwise a single-threaded
  // run could inherit the count of a threaded one.
  cv::setNumThreads(threads);
  auto src = BenchPicture(kW, kH);
  const cv::Mat in(kH, kW, CV_8UC4, src.data());
  const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kW / 2.0f, kH / 2.0f), 30.0, 1.0);
  cv::Mat out;
  for (auto _ : state) {
    // The matrix maps source to destination and warpAffine inverts it itself, inside the timed
    // part. The output is allocated in the first iteration and reused after that.
    cv::warpAffine(in, out, m, in.size(), interpolation, cv::BORDER_CONSTANT);
    benchmark::DoNotOptimize(out.data);
  }
  SetMegapixels(state, double(kW) * kH);
}

void BM_Rotate30(benchmark::State& state) { RotateTiled(state, TZTKParallelMode::SingleThreaded); }

void BM_OpenCVWarpAffine30(benchmark::State& state) { WarpAffine(state, 1); }

void BM_Rotate30Threaded(benchmark::State& state) { RotateTiled(state, TZTKParallelMode::MultiThreaded); }

void BM_OpenCVWarpAffine30Threaded(benchmark::State& state) {
  // Takes the count from the engine's pool, so that both threaded runs have the same number to
  // work with.
  WarpAffine(state, TZTKThreadPool::Instance().WorkerCount());
}

void BM_Rotate30Nearest(benchmark::State& state) {
  RotateTiled(state, TZTKParallelMode::SingleThreaded, TBitmapTransformQuality::Nearest);
}

void BM_OpenCVWarpAffine30Nearest(benchmark::State& state) { WarpAffine(state, 1, cv::INTER_NEAREST); }

}  // namespace

BENCHMARK(BM_Rotate30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVWarpAffine30)->Unit(benchmark::kMillisecond);
// Threaded runs go by the wall clock: the default CPU time covers just the benchmark's own thread
// and would miss work done on the pool's.
BENCHMARK(BM_Rotate30Threaded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVWarpAffine30Threaded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rotate30Nearest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVWarpAffine30Nearest)->Unit(benchmark::kMillisecond);
