#pragma once
// Builds a path of several elements for the shape renderer's Paths; every operation appends.

#include <agg_path_storage.h>

class TVectorShapeRendererPath {
public:
  void Line(float x1, float y1, float x2, float y2);
  // A cubic curve from (x1, y1) through the control points (x2, y2) and (x3, y3) to (x4, y4).
  void Bezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  // An elliptic arc from the angle sweep to the angle start, clockwise (radians).
  void Arc(float cx, float cy, float rx, float ry, float start, float sweep);
  // Closed.
  void Rectangle(float x1, float y1, float x2, float y2);
  // A full ellipse of Bézier arcs, closed.
  void Ellipse(float cx, float cy, float rx, float ry);

  agg::path_storage& Path() { return FPath; }

private:
  agg::path_storage FPath;
};

// The shapes shared by the path builder and the shape renderer, appended to path. Negative
// radii, and arc angles that are not numbers or lie beyond 32 turns, give nothing.
void AppendArc(agg::path_storage& path, double cx, double cy, double rx, double ry, double start, double sweep);
void AppendEllipse(agg::path_storage& path, double cx, double cy, double rx, double ry);
void AppendRectangle(agg::path_storage& path, double x1, double y1, double x2, double y2);
