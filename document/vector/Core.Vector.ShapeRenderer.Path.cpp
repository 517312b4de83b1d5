/*
 * Appends lines, curves, arcs, rectangles and ellipses to an AGG path, both for the builder's own
 * path and for renderers that call the free functions. Shapes accumulate in call order. Ellipses
 * and Béziers stay curve commands, while arcs arrive already cut into line segments.
 */
#include "document/vector/Core.Vector.ShapeRenderer.Path.h"

#include <agg_arc.h>
#include <agg_bezier_arc.h>

#include <cmath>
#include <numbers>

namespace {
// AGG walks an arc's angles in steps of a fraction of a turn and brings one angle within a
// turn of the other by adding whole turns: far-off angles would never end.
constexpr double AngleLimit = 64 * std::numbers::pi;
}  // namespace

void AppendArc(agg::path_storage& path, double cx, double cy, double rx, double ry, double start, double sweep) {
  // The tests are negated so that a NaN, which fails every comparison, is refused too; the path
  // then stays as it was.
  if (!(rx >= 0 && ry >= 0) || !(std::fabs(start) <= AngleLimit && std::fabs(sweep) <= AngleLimit))
    return;
  // AGG raises the first angle by whole turns until it is not below the second, then steps down.
  // Start 0 and sweep π/2 run from π/2 to 0; exchanged, they run from 2π to π/2.
  agg::arc arc(cx, cy, rx, ry, sweep, start, false);
  path.concat_path(arc);
}

void AppendEllipse(agg::path_storage& path, double cx, double cy, double rx, double ry) {
  if (!(rx >= 0 && ry >= 0))
    return;
  agg::bezier_arc arc(cx, cy, rx, ry, 0, 2 * std::numbers::pi);
  path.concat_path(arc);
  path.close_polygon();
}

void AppendRectangle(agg::path_storage& path, double x1, double y1, double x2, double y2) {
  path.move_to(x1, y1);
  path.line_to(x2, y1);
  path.line_to(x2, y2);
  path.line_to(x1, y2);
  path.close_polygon();
}

void TVectorShapeRendererPath::Line(float x1, float y1, float x2, float y2) {
  FPath.move_to(x1, y1);
  FPath.line_to(x2, y2);
}

void TVectorShapeRendererPath::Bezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  FPath.move_to(x1, y1);
  FPath.curve4(x2, y2, x3, y3, x4, y4);
}

void TVectorShapeRendererPath::Arc(float cx, float cy, float rx, float ry, float start, float sweep) {
  AppendArc(FPath, cx, cy, rx, ry, start, sweep);
}

void TVectorShapeRendererPath::Rectangle(float x1, float y1, float x2, float y2) {
  AppendRectangle(FPath, x1, y1, x2, y2);
}

void TVectorShapeRendererPath::Ellipse(float cx, float cy, float rx, float ry) {
  AppendEllipse(FPath, cx, cy, rx, ry);
}
