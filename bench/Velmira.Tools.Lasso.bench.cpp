// The lasso: the freehand outline's overlay at 2,000 and 20,000 points, per new point, adding
// the new edge against rebuilding the whole path; and the mask of a 100,000-point outline over
// 8192 x 8192 against the vector renderer's fill of the same points alone and against OpenCV's
// fillPoly of them.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchView.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.Mask.h"
#include "tools/view/Velmira.Tools.Selection.CreateOverlay.h"
#include "view/ZTK.ImageRotatingViewer.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QResizeEvent>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int32_t Side = 8192;
constexpr int32_t MaskPoints = 100000;

// A wobbly ring of n points filling most of a square of side, as a long freehand outline.
std::vector<TPoint> Outline(int32_t n, int32_t side) {
  std::vector<TPoint> points;
  points.reserve(size_t(n));
  std::mt19937 random(11);
  const double centre = side / 2.0, radius = side * 0.45;
  for (int32_t i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * i / n;
    const double r = radius * (0.9 + 0.1 * std::sin(angle * 37)) - double(random() % 16);
    points.push_back({int32_t(centre + r * std::cos(angle)), int32_t(centre + r * std::sin(angle))});
  }
  return points;
}

// A view of 1920 x 1080 with the overlay holding the first `points` edges of a freehand outline.
struct TFreehandView {
  explicit TFreehandView(int32_t points) : Points(Outline(points + 1, 1000)) {
    BenchViewWorld();
    Viewer.resize(1920, 1080);
    QResizeEvent resized(Viewer.size(), QSize());
    QCoreApplication::sendEvent(&Viewer, &resized);
    Overlay = &Viewer.Overlays().Add<TSelectionToolCreateOverlay>();
    Rebuild(points);
  }
  void Rebuild(int32_t count) {
    Overlay->Clear();
    Overlay->AddDocumentLine(Points[0], Points[0]);
    for (int32_t i = 1; i < count; ++i)
      Overlay->AddDocumentLine(Points[size_t(i) - 1], Points[size_t(i)]);
    Overlay->Repaint();
  }

  TZTKCustomImageRotatingViewer Viewer;
  std::vector<TPoint> Points;
  TSelectionToolCreateOverlay* Overlay = nullptr;
};

void BM_FreehandAppend(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  TFreehandView view(count);
  for (auto _ : state) {
    view.Overlay->AddDocumentLine(view.Points[size_t(count) - 1], view.Points[size_t(count)]);
    view.Overlay->Repaint();
  }
  benchmark::DoNotOptimize(view.Overlay->Items().size());
}
BENCHMARK(BM_FreehandAppend)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_FreehandRebuild(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  TFreehandView view(count);
  for (auto _ : state)
    view.Rebuild(count + 1);
  benchmark::DoNotOptimize(view.Overlay->Items().size());
}
BENCHMARK(BM_FreehandRebuild)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_LassoMask(benchmark::State& state) {
  LargeBenchEngine();
  const std::vector<TPoint> points = Outline(MaskPoints, Side);
  const TRect bounds = PointsBoundingRect(points);
  for (auto _ : state)
    benchmark::DoNotOptimize(CreateLassoMask(points, bounds, TZTKColorFormat::Gray8, 0, true));
}
BENCHMARK(BM_LassoMask)->Unit(benchmark::kMillisecond)->UseRealTime();

// The renderer's clear and fill into a bitmap made once, of the points already in its place.
void BM_VectorRendererFill(benchmark::State& state) {
  LargeBenchEngine();
  std::vector<TPoint> points = Outline(MaskPoints, Side);
  const TRect bounds = PointsBoundingRect(points);
  for (TPoint& p : points)
    p = {p.X - bounds.Left, p.Y - bounds.Top};
  TZTKBitmap mask;
  mask.SetSize(bounds.Width(), bounds.Height(), TZTKColorFormat::Gray8);
  for (auto _ : state) {
    TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
    renderer.Attach(mask, mask.BoundsRect(), true);
    renderer.Clear(TColorRGBA8{0, 0, 0, 255});
    renderer.SetFillColor(TColorRGBA8{255, 255, 255, 255});
    renderer.SetAntiAlias(true);
    renderer.Polygon(points);
    renderer.Detach();
  }
}
BENCHMARK(BM_VectorRendererFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVFillPoly(benchmark::State& state) {
  std::vector<TPoint> points = Outline(MaskPoints, Side);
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
