#include "document/vector/Core.Vector.FigureRenderer.h"

#include "engine/base/ZTK.Rounding.h"

namespace {

uint8_t MixChannel(uint8_t f, uint8_t b, uint8_t c) {
  // b × (1 + c) is never negative, so the sum is not either.
  return uint8_t((int32_t(b) * 256 + (int32_t(f) - int32_t(b)) * (255 - int32_t(c))) >> 8);
}

}  // namespace

TColorRGBA8 TVectorFigureRenderer::FigureColor(uint8_t c, TVectorShapeRendererMode mode, TColorRGBA8 foreground,
                                               TColorRGBA8 background) {
  if (mode == TVectorShapeRendererMode::StrokeOnly && c >= 128)
    c = 0;
  if (c == 0)
    return {foreground.B, foreground.G, foreground.R, 255};
  if (c == 255)
    return {background.B, background.G, background.R, 255};
  return {MixChannel(foreground.B, background.B, c), MixChannel(foreground.G, background.G, c),
          MixChannel(foreground.R, background.R, c), 255};
}

TPoint TVectorFigureRenderer::MapPoint(const TFloatPoint& p, float x1, float y1, float x2, float y2, TPoint offset) {
  const float hw = (x2 - x1) / 2, hh = (y2 - y1) / 2;
  const float x = x1 + hw + p.X * hw, y = y1 + hh + p.Y * hh;
  return {int32_t(int64_t(RoundToInt32(x)) - offset.X), int32_t(int64_t(RoundToInt32(y)) - offset.Y)};
}

void TVectorFigureRenderer::Figure(const TVectorFigureGroup& group, float x1, float y1, float x2, float y2,
                                   TColorRGBA8 foreground, TColorRGBA8 background) {
  const TColorRGBA8 lineColor = LineColor(), fillColor = FillColor();
  const auto restore = [&] {
    SetLineColor(lineColor);
    SetFillColor(fillColor);
  };
  try {
    for (const TVectorFigure& figure : group.Figures) {
      const TColorRGBA8 color = FigureColor(figure.Color, Mode(), foreground, background);
      SetLineColor(color);
      SetFillColor(color);
      TVectorShapeRendererPath path;
      for (const TVectorFigurePath& element : figure.Path) {
        const auto map = [&](const TFloatPoint& p) { return MapPoint(p, x1, y1, x2, y2, Offset()); };
        const TPoint p1 = map(element.P1), p2 = map(element.P2), p3 = map(element.P3), p4 = map(element.P4);
        switch (element.Kind) {
          case TVectorFigurePathKind::Line: path.Line(p1.X, p1.Y, p2.X, p2.Y); break;
          case TVectorFigurePathKind::Bezier: path.Bezier(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y); break;
          case TVectorFigurePathKind::Rect: path.Rectangle(p1.X, p1.Y, p2.X, p2.Y); break;
          case TVectorFigurePathKind::Arc: path.Arc(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y); break;
          case TVectorFigurePathKind::Ellipse: path.Ellipse(p1.X, p1.Y, p2.X, p2.Y); break;
          case TVectorFigurePathKind::Unknown:
          case TVectorFigurePathKind::Start:
          case TVectorFigurePathKind::Stop: break;
        }
      }
      Paths(path);
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}
