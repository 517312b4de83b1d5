/*
 * Turns each shape call into one outline in the inherited path and renders it with the fill or
 * stroke choice of the current mode. The path is emptied at the start of a call, not after
 * drawing, so the last shape stays in it. A refused shape therefore also discards the previous
 * one.
 */
#include "document/vector/Core.Vector.ShapeRenderer.h"

#include <agg_rounded_rect.h>

namespace {

TVectorRenderMode RenderModeOf(TVectorShapeRendererMode mode) {
  switch (mode) {
    case TVectorShapeRendererMode::FillOnly: return TVectorRenderMode::Fill;
    case TVectorShapeRendererMode::StrokeOnly: return TVectorRenderMode::Stroke;
    // Leaves the switch for the final return, which also serves a value outside the enumerators.
    case TVectorShapeRendererMode::FillAndStroke: break;
  }
  return TVectorRenderMode::FillAndStroke;
}

}  // namespace

TVectorShapeRenderer::TVectorShapeRenderer(TVectorShapeRendererMode mode) : FMode(mode) {}

void TVectorShapeRenderer::Draw() { RenderPath(RenderModeOf(FMode)); }

void TVectorShapeRenderer::Line(float x1, float y1, float x2, float y2, float w) {
  FPath.remove_all();
  if (FMode == TVectorShapeRendererMode::FillOnly)
    return;
  FPath.move_to(x1, y1);
  FPath.line_to(x2, y2);
  // The width is shared renderer state, so it is saved first and put back on both the normal and
  // the throwing way out.
  const double width = LineWidthValue();
  SetLineWidthValue(w);
  try {
    Draw();
  } catch (...) {
    SetLineWidthValue(width);
    throw;
  }
  SetLineWidthValue(width);
}

void TVectorShapeRenderer::Rectangle(float x1, float y1, float x2, float y2) {
  FPath.remove_all();
  AppendRectangle(FPath, x1, y1, x2, y2);
  Draw();
}

void TVectorShapeRenderer::Triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  FPath.remove_all();
  FPath.move_to(x1, y1);
  FPath.line_to(x2, y2);
  FPath.line_to(x3, y3);
  FPath.close_polygon();
  Draw();
}

void TVectorShapeRenderer::DrawRoundRect(float x1, float y1, float x2, float y2, float rx, float ry,
                                         double approximationScale) {
  FPath.remove_all();
  if (!(rx >= 0 && ry >= 0))
    return;
  agg::rounded_rect shape;
  shape.rect(x1, y1, x2, y2);
  shape.radius(rx, ry);
  // Needs the sides and radii set above. One factor shrinks all radii: a 100 × 20 rectangle with
  // radius 30 gets 20 / 60 of it, so 10.
  shape.normalize_radius();
  // Zero keeps AGG's default fineness. It must be set before concat_path, which cuts the corners
  // into segments.
  if (approximationScale > 0)
    shape.approximation_scale(approximationScale);
  FPath.concat_path(shape);
  Draw();
}

void TVectorShapeRenderer::RoundRect(float x1, float y1, float x2, float y2, float r) {
  // A transform scale of 3 asks for an approximation scale of 6, giving finer corners than the
  // two-radius overload.
  DrawRoundRect(x1, y1, x2, y2, r, r, 2 * FTransform.scale());
}

void TVectorShapeRenderer::RoundRect(float x1, float y1, float x2, float y2, float rx, float ry) {
  DrawRoundRect(x1, y1, x2, y2, rx, ry, 0);
}

void TVectorShapeRenderer::Ellipse(float cx, float cy, float rx, float ry) {
  FPath.remove_all();
  AppendEllipse(FPath, cx, cy, rx, ry);
  Draw();
}

void TVectorShapeRenderer::Arc(float cx, float cy, float rx, float ry, float start, float sweep) {
  FPath.remove_all();
  AppendArc(FPath, cx, cy, rx, ry, start, sweep);
  Draw();
}

void TVectorShapeRenderer::Polygon(const std::vector<TPoint>& points) {
  FPath.remove_all();
  if (points.empty())
    return;
  FPath.move_to(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i)
    FPath.line_to(points[i].X, points[i].Y);
  FPath.close_polygon();
  Draw();
}

void TVectorShapeRenderer::Paths(TVectorShapeRendererPath& path) {
  FPath.remove_all();
  // Joining, unlike concat_path, makes one outline: the lines (0,0)–(10,0) and (10,10)–(0,10)
  // become a closed square. The caller's path is only read and can be drawn again.
  FPath.join_path(path.Path());
  FPath.close_polygon();
  Draw();
}
