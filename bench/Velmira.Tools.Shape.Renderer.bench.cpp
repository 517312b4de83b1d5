// The shape renderer's drawing into an RGBA8 layer (the coverage mask over the shape's clip,
// then the colour merged through it block-parallel on the engine's pool): an anti-aliased
// ellipse, a 7-corner polygon and a custom shape of Bézier curves filling most of a 2000 x 2000
// layer, and a 10-pixel line on an 8192 x 8192 layer; against AGG drawing the same paths
// directly into a flat buffer of that size (pixfmt_bgra32_plain, anti-aliased solid scanlines),
// on one thread. Ratios "vs_peer": above 1 is faster.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchPeer.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Shape.Geometry.h"
#include "tools/Velmira.Tools.Shape.Iterator.h"
#include "tools/Velmira.Tools.Shape.Mask.h"

#include <agg_bezier_arc.h>
#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_ellipse.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times the drawing of one shape per iteration, by AGG into a flat buffer and by the shape
// renderer into a pixel layer with the same side. ShapeBenchSetup turns the case number in the
// benchmark's argument into the side, shape, rectangle and peer key that both benchmarks read, so
// that they draw the same figure. BM_ShapeAgg stores its seconds per iteration under that key, and
// BM_ShapeVelmira then reports its own time against it. Both take the custom figure from
// ShapeBenchFigures: AGG as mapped path points, the renderer as the figure group itself.
enum TShapeBenchCase { BenchEllipse, BenchPolygon, BenchCustom, BenchLine };

struct TShapeBenchSetup {
  int32_t Side;
  TShapeToolShape Shape;
  TRect Rect;
  // Joins the two benchmarks: the peer's time is recorded and compared under this text, so it must
  // differ between cases.
  const char* Key;
};

// The line case leaves the switch and is returned below it, so no default label is needed. A new
// case without its own return would be measured as a line.
TShapeBenchSetup ShapeBenchSetup(TShapeBenchCase which) {
  switch (which) {
    case BenchEllipse:
      return {2000, TShapeToolShape::Ellipse, {20, 20, 1980, 1980}, "ellipse"};
    case BenchPolygon:
      return {2000, TShapeToolShape::Polygon, {20, 20, 1980, 1980}, "polygon"};
    case BenchCustom:
      return {2000, TShapeToolShape::Custom, {20, 20, 1980, 1980}, "custom"};
    case BenchLine:
      break;
  }
  // Top equals Bottom: a horizontal line of 10 pixels in a layer of about 67 million. Work that
  // grows with the layer instead of the shape shows up here.
  return {8192, TShapeToolShape::Line, {4000, 4000, 4010, 4000}, "line"};
}

// A rounded blob of four Bézier curves through the middles of the unit square's sides.
TVectorFigureGroup ShapeBenchFigures() {
  const TFloatPoint p[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  TVectorFigure figure;
  for (int i = 0; i < 4; ++i) {
    // The modulo leads the fourth curve back to the first point, which closes the figure.
    const TFloatPoint a = p[i], b = p[(i + 1) % 4];
    TVectorFigurePath path;
    path.Kind = TVectorFigurePathKind::Bezier;
    path.P1 = a;
    // Both control points come to 0.8 * (a + b) and coincide. For a = (0, -1) and b = (1, 0), P2
    // is (0 + 0.2 + 0.6, -1 + 0.2 + 0) = (0.8, -0.8), and so is P3.
    path.P2 = {a.X + (b.X - a.X) * 0.2f + b.X * 0.6f, a.Y + (b.Y - a.Y) * 0.2f + b.Y * 0.6f};
    path.P3 = {b.X + (a.X - b.X) * 0.2f + a.X * 0.6f, b.Y + (a.Y - b.Y) * 0.2f + a.Y * 0.6f};
    path.P4 = b;
    figure.AddPath(path);
  }
  TVectorFigureGroup group;
  group.AddFigure(figure);
  return group;
}

std::unique_ptr<TDocumentData> ShapeBenchDocument(int32_t side) {
  LargeBenchEngine();
  auto doc = std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, false,
                                             QStringLiteral("Bench"));
  doc->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, TColorRGBA8{255, 255, 255, 255},
                        100, {}, TZTKBlendMode::Blend, false, -1);
  return doc;
}

// The peer's path of the case, in the same pixels as ours.
void ShapeBenchPath(TShapeBenchCase which, const TShapeBenchSetup& setup, agg::path_storage& path) {
  const TRect& r = setup.Rect;
  if (which == BenchEllipse) {
    // For a rectangle from 20 to 1980 the radius is 1960 / 2 = 980 and the centre 20 + 980 = 1000.
    // Dividing as double keeps the half pixel of an odd side.
    const double rx = double(r.Right - r.Left) / 2, ry = double(r.Bottom - r.Top) / 2;
    agg::ellipse ellipse(r.Left + rx, r.Top + ry, rx, ry);
    path.concat_path(ellipse);
  } else if (which == BenchPolygon) {
    const std::vector<TPoint> points = PlaceUnitPoints(PolygonUnitPoints(7), r);
    path.move_to(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
      path.line_to(points[i].X, points[i].Y);
    path.close_polygon();
  } else if (which == BenchCustom) {
    const TVectorFigureGroup group = ShapeBenchFigures();
    bool first = true;
    for (const TVectorFigurePath& element : group.Figures[0].Path) {
      // Each curve4 continues from the path's current point, so p[0] is needed for the first curve
      // only; p[4] is not read.
      const std::array<TPoint, 5> p = MapPathPoints(element, r);
      if (first)
        path.move_to(p[0].X, p[0].Y);
      first = false;
      path.curve4(p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y);
    }
    path.close_polygon();
  } else {
    // An open path of two points encloses no area, so BM_ShapeAgg must stroke it before
    // rasterising.
    path.move_to(r.Left, r.Top);
    path.line_to(r.Right, r.Bottom);
  }
}

void BM_ShapeAgg(benchmark::State& state) {
  const auto which = TShapeBenchCase(state.range(0));
  const TShapeBenchSetup setup = ShapeBenchSetup(which);
  // Opaque white, as the layer is filled. The line case takes 8192 * 8192 * 4 bytes, 256 MiB,
  // allocated once outside the timing.
  std::vector<uint8_t> pixels(size_t(setup.Side) * size_t(setup.Side) * 4, 255);
  agg::rendering_buffer rbuf(pixels.data(), setup.Side, setup.Side, setup.Side * 4);
  agg::pixfmt_bgra32_plain pixf(rbuf);
  agg::renderer_base<agg::pixfmt_bgra32_plain> base(pixf);
  agg::renderer_scanline_aa_solid<agg::renderer_base<agg::pixfmt_bgra32_plain>> solid(base);
  solid.color(agg::rgba8(200, 20, 40, 255));
  agg::rasterizer_scanline_aa<> ras;
  agg::scanline_u8 sl;
  const TPeerClock clock;
  for (auto _ : state) {
    // Building the path is timed too, as BuildShapeMask also starts from the rectangle in each
    // iteration.
    agg::path_storage path;
    ShapeBenchPath(which, setup, path);
    agg::conv_curve<agg::path_storage> curve(path);
    ras.reset();
    if (which == BenchLine) {
      agg::conv_stroke<agg::conv_curve<agg::path_storage>> stroke(curve);
      stroke.width(1);
      ras.add_path(stroke);
    } else {
      ras.add_path(curve);
    }
    agg::render_scanlines(ras, sl, solid);
    benchmark::ClobberMemory();
  }
  RecordPeer(setup.Key, clock.SecondsPerIteration(state));
}

void BM_ShapeVelmira(benchmark::State& state) {
  const auto which = TShapeBenchCase(state.range(0));
  const TShapeBenchSetup setup = ShapeBenchSetup(which);
  const auto doc = ShapeBenchDocument(setup.Side);
  // A reference into the document, so doc must stay alive for the whole loop.
  TPixelLayer& layer = *doc->Layer().Active();
  const TVectorFigureGroup figures = ShapeBenchFigures();
  TShapeDrawing drawing;
  drawing.Shape = setup.Shape;
  // Must match the 7 that ShapeBenchPath passes to PolygonUnitPoints, or the two sides draw
  // different polygons.
  drawing.PolygonPoints = 7;
  const TPeerClock clock;
  for (auto _ : state) {
    const TShapeMask mask = BuildShapeMask(*doc, layer, drawing, setup.Rect, &figures);
    TShapeToolIterator::Process(doc.get(), 0, mask, 255, {40, 20, 200});
    benchmark::ClobberMemory();
  }
  ReportVsPeer(state, setup.Key, clock.SecondsPerIteration(state));
}

// Each peer first, so that ours can report the ratio.
BENCHMARK(BM_ShapeAgg)->Arg(BenchEllipse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeVelmira)->Arg(BenchEllipse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeAgg)->Arg(BenchPolygon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeVelmira)->Arg(BenchPolygon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeAgg)->Arg(BenchCustom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeVelmira)->Arg(BenchCustom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeAgg)->Arg(BenchLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeVelmira)->Arg(BenchLine)->Unit(benchmark::kMicrosecond);

}  // namespace
