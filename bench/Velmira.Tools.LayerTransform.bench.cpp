// The layer transform on a 4096 x 4096 layer. Live preview: one pointer step of a turned RGBA8
// layer (a new angle, then the rebuild of the frame's area as the view at 1/4 shows it)
// against rebuilding the same area untransformed (goal: at most twice as long). Apply: 30
// degrees of an RGBA16 layer with impasto, by the nearest pixel and bilinear, against the
// bitmap transformation alone on the same two bitmaps (goal: at most 1.1 times as long) and
// against OpenCV's warpAffine of the same pixels.

#include "bench/Core.Bitmap.BenchImages.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.ThreadPool.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Transformation.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 4096;
constexpr double PreviewScale = 0.25;

std::shared_ptr<TDataDocument> TransformDocument(TZTKColorMode mode, TZTKColorFormat format, bool impasto) {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), Side, Side, 72, mode, false, QStringLiteral("Velmira")));
  TDocumentData& data = *document->Data();
  data.Layer().NewPixel(QStringLiteral("Layer"), Side, Side, format, TColorRGBA8{200, 90, 40, 180}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  if (impasto)
    data.Layer().Active()->AddImpasto();
  return document;
}

// turned: each step gives the layer a new angle near 30 degrees before the frame's area is
// rebuilt; otherwise the same area is rebuilt with the layer untransformed.
void BM_PreviewStep(benchmark::State& state) {
  LargeBenchEngine();
  const bool turned = state.range(0) != 0;
  const std::shared_ptr<TDataDocument> document =
      TransformDocument(TZTKColorMode::RGB8, TZTKColorFormat::RGBA8, false);
  TDocumentData& data = *document->Data();
  TPixelLayer& layer = *data.Layer().Active();
  TZTKImageProjection projection(&data.Data(), TZTKColorFormat::RGBA8, TZTKTilePyramidQuality::Average);
  projection.Validate(PreviewScale, {0, 0, Side, Side});
  layer.SetPivotPoint({Side / 2.0f, Side / 2.0f});
  layer.SetApplyTransformation(turned);
  layer.SetAngle(30);
  TTransformValues values{layer.Position(), layer.Scaling(), layer.PivotPoint(), layer.Skew(), 30.5f};
  const TRect area = IntersectRect(TransformBoxFrame(values, {Side, Side}), {0, 0, Side, Side});
  int32_t step = 0;
  for (auto _ : state) {
    if (turned)
      layer.SetAngle(30.0f + float(step & 1) * 0.5f);
    projection.Invalidate(area);
    benchmark::DoNotOptimize(projection.Validate(PreviewScale, area));
    ++step;
  }
}
BENCHMARK(BM_PreviewStep)->Arg(0)->Arg(1)->ArgName("turned")->Unit(benchmark::kMillisecond)->UseRealTime();

// The apply's resampling: TransformLayer on the layer, put back between the runs.
void BM_ApplyLayer(benchmark::State& state) {
  LargeBenchEngine();
  const auto quality = TBitmapTransformQuality(state.range(0));
  const std::shared_ptr<TDataDocument> document =
      TransformDocument(TZTKColorMode::RGB16, TZTKColorFormat::RGBA16, true);
  TPixelLayer& layer = *document->Data()->Layer().Active();
  TZTKBitmap pixel, impasto;
  pixel.Assign(&layer.Pixel());
  impasto.Assign(&layer.Impasto());
  for (auto _ : state) {
    benchmark::DoNotOptimize(TransformLayer(&layer, {}, {1, 1}, {Side / 2.0f, Side / 2.0f}, {}, 30, quality, nullptr));
    state.PauseTiming();
    layer.Pixel().Assign(&pixel);
    layer.Impasto().Assign(&impasto);
    layer.SetLocation({0, 0, float(Side), float(Side)});
    state.ResumeTiming();
  }
  SetMegapixels(state, double(Side) * Side);
}
BENCHMARK(BM_ApplyLayer)->Arg(0)->Arg(1)->ArgName("linear")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same two resamplings through the bitmap transformation alone, into bitmaps sized once.
void BM_ApplyBitmapsAlone(benchmark::State& state) {
  LargeBenchEngine();
  const auto quality = TBitmapTransformQuality(state.range(0));
  const std::shared_ptr<TDataDocument> document =
      TransformDocument(TZTKColorMode::RGB16, TZTKColorFormat::RGBA16, true);
  TPixelLayer& layer = *document->Data()->Layer().Active();
  TZTKAffineTransformation m;
  m.SetSrcRect({0, 0, Side - 1, Side - 1});
  m.Rotate(Side / 2.0f, Side / 2.0f, 30);
  m.PrepareTransform();
  const TRect bounds = m.GetTransformedBounds();
  m.Translate(-float(bounds.Left), -float(bounds.Top));
  m.PrepareTransform();
  TZTKBitmap pixel, impasto;
  pixel.SetSize(bounds.Width(), bounds.Height(), TZTKColorFormat::RGBA16);
  impasto.SetSize(bounds.Width(), bounds.Height(), TZTKColorFormat::Impasto16);
  const TBitmapTransformColor clear(TColorRGBA16{0, 0, 0, 0}), flat(TColorImp16{16448, 16448, 0});
  for (auto _ : state) {
    TBitmapTransformation::Transform(layer.Pixel(), pixel, m, quality, clear, nullptr);
    TBitmapTransformation::Transform(layer.Impasto(), impasto, m, quality, flat, nullptr);
  }
  SetMegapixels(state, double(Side) * Side);
}
BENCHMARK(BM_ApplyBitmapsAlone)->Arg(0)->Arg(1)->ArgName("linear")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVWarpAffine(benchmark::State& state) {
  cv::setNumThreads(TZTKThreadPool::Instance().WorkerCount());
  const int interpolation = state.range(0) ? cv::INTER_LINEAR : cv::INTER_NEAREST;
  const cv::Mat pixel(Side, Side, CV_16UC4, cv::Scalar(20000, 9000, 4000, 18000));
  const cv::Mat impasto(Side, Side, CV_16UC3, cv::Scalar(16448, 16448, 0));
  cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(Side / 2.0f, Side / 2.0f), 30.0, 1.0);
  const cv::Rect2f box = cv::RotatedRect(cv::Point2f(Side / 2.0f, Side / 2.0f), cv::Size2f(Side, Side), 30).boundingRect2f();
  m.at<double>(0, 2) += box.width / 2.0 - Side / 2.0;
  m.at<double>(1, 2) += box.height / 2.0 - Side / 2.0;
  const cv::Size size(int(box.width) + 1, int(box.height) + 1);
  cv::Mat outPixel, outImpasto;
  for (auto _ : state) {
    cv::warpAffine(pixel, outPixel, m, size, interpolation, cv::BORDER_CONSTANT);
    cv::warpAffine(impasto, outImpasto, m, size, interpolation, cv::BORDER_CONSTANT, cv::Scalar(16448, 16448, 0));
    benchmark::DoNotOptimize(outPixel.data);
    benchmark::DoNotOptimize(outImpasto.data);
  }
  SetMegapixels(state, double(Side) * Side);
}
BENCHMARK(BM_OpenCVWarpAffine)->Arg(0)->Arg(1)->ArgName("linear")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
