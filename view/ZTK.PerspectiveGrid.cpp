#include "view/ZTK.PerspectiveGrid.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t MinDepthGap = 3;

// The base extent of a fan: the base runs from Low to High - 1, its centre is Centre; the
// apex side's centre is Apex, and Slope says how far a fan line's apex end moves per base pixel.
struct TFanBase {
  int64_t Low, High, Centre;
  double Apex;
  float Slope;
};

// Fan lines meet the base every spacing pixels, starting spacing - spacing / 2 to either side
// of the centre; the apex end of the i-th line lies at Apex +- Slope * spacing * (i + 0.5).
// (Not named emit: Qt defines that as an empty macro, which would turn each call into a
// comma expression that draws nothing.)
template <class Line>
void FanLines(const TFanBase& base, int32_t spacing, Line line) {
  // No spacing to step by: as with the depth lines, there are none.
  if (spacing < 1) {
    return;
  }
  const int64_t first = spacing - spacing / 2;
  float factor = 0.5f;
  for (int64_t at = base.Centre + first; at <= base.High - 1; at += spacing, factor += 1.0f) {
    line(base.Apex + double(base.Slope * float(spacing) * factor), double(at));
  }
  factor = 0.5f;
  for (int64_t at = base.Centre - first; at >= base.Low - 1; at -= spacing, factor += 1.0f) {
    line(base.Apex - double(base.Slope * float(spacing) * factor), double(at));
  }
}

// Round(k * (delta / depth)) with the quotient in single precision.
int64_t DepthShift(int32_t k, int64_t delta, int32_t depth) {
  const float quotient = float(delta) / float(depth);
  return RoundToInt32(double(k) * double(quotient));
}

void Sides(const TZTKPerspectiveFan& fan, const TZTKDocumentSegmentSink& sink) {
  const TPoint corners[] = {fan.A, fan.B, fan.C, fan.D, fan.A};
  for (int i = 0; i < 4; ++i) {
    sink(corners[i].X, corners[i].Y, corners[i + 1].X, corners[i + 1].Y);
  }
}

float Slope(int64_t apexExtent, int64_t baseExtent) {
  return baseExtent == 0 ? 0.0f : float(apexExtent) / float(baseExtent);
}

}  // namespace

TZTKPerspectiveFan HorizontalFan(TPoint p1, TPoint p2, int32_t width) {
  return {p1, p1, {3 * width, p2.Y}, {-2 * width, p2.Y}};
}

TZTKPerspectiveFan VerticalFan(TPoint p1, TPoint p2, int32_t width) {
  const int32_t length = RoundToInt32(double(width) * 1.5);
  if (p2.Y < p1.Y) {
    return {p1, p2, {p2.X, p2.Y + length}, p1};
  }
  return {p1, {p2.X, p2.Y - length}, p2, p1};
}

std::vector<int32_t> PerspectiveDepthSteps(int32_t depth, int32_t spacing) {
  std::vector<int32_t> steps;
  if (depth <= 0 || spacing <= 0) {
    return steps;
  }
  const int64_t lines = RoundToInt32(double(depth) / ((100.0 / spacing) * 3.5));
  const float density = float(lines) / float(depth);
  // The counter starts at 0 and grows after every row, so the first line falls on row gap + 1;
  // after a line it restarts, so the next falls gap rows later.
  int64_t gap = lines - int64_t(std::ceil(density));
  for (int64_t k = std::max<int64_t>(gap + 1, 1); k <= depth; k += gap) {
    steps.push_back(int32_t(k));
    gap = std::max<int64_t>(lines - RoundToInt32(double(k) * double(density)), MinDepthGap);
  }
  return steps;
}

void HorizontalFanLines(const TZTKPerspectiveFan& fan, int32_t spacing, const TZTKDocumentSegmentSink& sink) {
  const TPoint a = fan.A, b = fan.B, c = fan.C, d = fan.D;
  const int32_t depth = int32_t(std::min<int64_t>(std::llabs(int64_t(d.Y) - a.Y), INT32_MAX));
  for (int32_t k : PerspectiveDepthSteps(depth, spacing)) {
    const int64_t y = d.Y > a.Y ? int64_t(d.Y) - k : int64_t(d.Y) + k - 1;
    sink(double(d.X + DepthShift(k, int64_t(a.X) - d.X, depth)), double(y),
         double(c.X + DepthShift(k, int64_t(b.X) - c.X, depth)), double(y));
  }
  const int64_t length = int64_t(c.X) - d.X;
  const TFanBase base{d.X, c.X, d.X + length / 2, double(a.X + (int64_t(b.X) - a.X) / 2),
                      Slope(int64_t(b.X) - a.X, length)};
  FanLines(base, spacing, [&](double apex, double at) { sink(apex, a.Y, at, d.Y); });
  Sides(fan, sink);
}

void VerticalFanLines(const TZTKPerspectiveFan& fan, int32_t spacing, const TZTKDocumentSegmentSink& sink) {
  const TPoint a = fan.A, b = fan.B, c = fan.C, d = fan.D;
  const int32_t depth = int32_t(std::min<int64_t>(std::llabs(int64_t(b.X) - a.X), INT32_MAX));
  for (int32_t k : PerspectiveDepthSteps(depth, spacing)) {
    const int64_t x = b.X > a.X ? int64_t(b.X) - k : int64_t(b.X) + k - 1;
    sink(double(x), double(b.Y + DepthShift(k, int64_t(a.Y) - b.Y, depth)), double(x),
         double(c.Y - DepthShift(k, int64_t(c.Y) - d.Y, depth)));
  }
  const int64_t length = int64_t(c.Y) - b.Y;
  const TFanBase base{b.Y, c.Y, b.Y + length / 2, double(d.Y + (int64_t(a.Y) - d.Y) / 2),
                      Slope(int64_t(a.Y) - d.Y, int64_t(b.Y) - c.Y)};
  FanLines(base, spacing, [&](double apex, double at) { sink(a.X, apex, b.X, at); });
  Sides(fan, sink);
}
