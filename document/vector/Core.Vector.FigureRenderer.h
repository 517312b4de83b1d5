#pragma once
// Draws a custom shape scaled into a rectangle, each figure in its mix of a foreground and a
// background colour.

#include "document/vector/Core.Vector.Figure.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"

class TVectorFigureRenderer : public TVectorShapeRenderer {
public:
  using TVectorShapeRenderer::TVectorShapeRenderer;

  // The group into (x1, y1)-(x2, y2) in document pixels, moved by the attached area's
  // Offset. Line and fill colour are restored afterwards, also when drawing fails.
  void Figure(const TVectorFigureGroup& group, float x1, float y1, float x2, float y2, TColorRGBA8 foreground,
              TColorRGBA8 background);

  // A figure's colour: c = 0 the foreground, 255 the background, a mix between; opaque.
  // Outlines take light figures (128 and above) in the foreground.
  static TColorRGBA8 FigureColor(uint8_t c, TVectorShapeRendererMode mode, TColorRGBA8 foreground,
                                 TColorRGBA8 background);
  // A normalised point in the rectangle's pixels, halves to even, minus offset.
  static TPoint MapPoint(const TFloatPoint& p, float x1, float y1, float x2, float y2, TPoint offset);
};
