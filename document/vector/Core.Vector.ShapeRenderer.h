#pragma once
// Draws lines, rectangles, rounded rectangles, triangles, ellipses, arcs, polygons and
// prepared paths into the attached target, filled, stroked or both.

#include "document/vector/Core.Vector.BaseRenderer.h"
#include "document/vector/Core.Vector.ShapeRenderer.Path.h"

#include <vector>

enum class TVectorShapeRendererMode : uint8_t { FillOnly, StrokeOnly, FillAndStroke };

class TVectorShapeRenderer : public TVectorBaseRenderer {
public:
  explicit TVectorShapeRenderer(TVectorShapeRendererMode mode = TVectorShapeRendererMode::FillAndStroke);

  // Every operation empties the path, builds its shape in target pixels and draws it in Mode.

  // The stroke is w wide for this line only. In FillOnly mode a line draws nothing.
  void Line(float x1, float y1, float x2, float y2, float w);
  void Rectangle(float x1, float y1, float x2, float y2);
  void Triangle(float x1, float y1, float x2, float y2, float x3, float y3);
  // Radii larger than the sides allow are reduced to fit; a negative radius draws nothing.
  void RoundRect(float x1, float y1, float x2, float y2, float r);
  void RoundRect(float x1, float y1, float x2, float y2, float rx, float ry);
  void Ellipse(float cx, float cy, float rx, float ry);
  // Open: from the angle sweep to the angle start, clockwise (radians).
  void Arc(float cx, float cy, float rx, float ry, float start, float sweep);
  // All points as one closed polygon.
  void Polygon(const std::vector<TPoint>& points);
  // The path's elements joined into one closed outline, each element's leading move becoming
  // a line from the previous point.
  void Paths(TVectorShapeRendererPath& path);

  TVectorShapeRendererMode Mode() const { return FMode; }
  void SetMode(TVectorShapeRendererMode value) { FMode = value; }
  double LineWidth() const { return LineWidthValue(); }
  void SetLineWidth(double value) { SetLineWidthValue(value); }
  TColorRGBA8 FillColor() const { return FFillColor; }
  void SetFillColor(TColorRGBA8 value) { FFillColor = value; }
  TColorRGBA8 LineColor() const { return FLineColor; }
  void SetLineColor(TColorRGBA8 value) { FLineColor = value; }
  bool AntiAlias() const { return FAntiAlias; }
  void SetAntiAlias(bool value) { FAntiAlias = value; }

private:
  void Draw();
  void DrawRoundRect(float x1, float y1, float x2, float y2, float rx, float ry, double approximationScale);

  TVectorShapeRendererMode FMode;
};
