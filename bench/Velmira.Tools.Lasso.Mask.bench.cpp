// The mask of a 100,000-point lasso outline over 8192 x 8192 against the vector renderer's fill
// of the same points alone and against OpenCV's fillPoly of them.

#include "bench/Velmira.Tools.Lasso.BenchOutline.h"
#include "bench/ZTK.BenchEngine.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.Mask.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int32_t Side = 8192;
constexpr int32_t MaskPoints = 100000;

void BM_LassoMask(benchmark::State& state) {
  LargeBenchEngine();
  const std::vector<TPoint> points = LassoBenchOutline(MaskPoints, Side);
  const TRect bounds = PointsBoundingRect(points);
  for (auto _ : state)
    benchmark::DoNotOptimize(CreateLassoMask(points, bounds, TZTKColorFormat::Gray8, 0, true));
}
BENCHMARK(BM_LassoMask)->Unit(benchmark::kMillisecond)->UseRealTime();

// The renderer's fill into a bitmap made once, of the points already in its place: the mask's
// work without its new bitmap and the moving of the points.
void BM_VectorRendererFill(benchmark::State& state) {
  LargeBenchEngine();
  std::vector<TPoint> points = LassoBenchOutline(MaskPoints, Side);
  const TRect bounds = PointsBoundingRect(points);
  for (TPoint& p : points)
    p = {p.X - bounds.Left, p.Y - bounds.Top};
  TZTKBitmap mask;
  mask.SetSize(bounds.Width(), bounds.Height(), TZTKColorFormat::Gray8);
  for (auto _ : state) {
    TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
    renderer.Attach(mask, mask.BoundsRect(), true);
    renderer.SetFillColor(TColorRGBA8{255, 255, 255, 255});
    renderer.SetAntiAlias(true);
    renderer.Polygon(points);
    renderer.Detach();
  }
}
BENCHMARK(BM_VectorRendererFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVFillPoly(benchmark::State& state) {
  std::vector<TPoint> points = LassoBenchOutline(MaskPoints, Side);
  const TRect bounds = PointsBoundingRect(points);
  std::vector<cv::Point> polygon;
  for (const TPoint& p : points)
    polygon.emplace_back(p.X - bounds.Left, p.Y - bounds.Top);
  const std::vector<std::vector<cv::Point>> polygons{polygon};
  for (auto _ : state) {
    cv::Mat mask = cv::Mat::zeros(bounds.Height(), bounds.Width(), CV_8UC1);
    cv::fillPoly(mask, polygons, cv::Scalar(255), cv::LINE_AA);
    benchmark::DoNotOptimize(mask.data);
  }
}
BENCHMARK(BM_OpenCVFillPoly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
