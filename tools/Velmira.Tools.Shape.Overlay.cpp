/*
 * Translates a shape into outline items of the canvas view. AddShape only adds items, so a moving
 * drag needs Clear, AddShape and then Repaint, or the old outline stays listed beside the new one.
 * The view is owned here and is used without a null check, even in the destructor, so it must be
 * given.
 */
#include "tools/Velmira.Tools.Shape.Overlay.h"

#include "tools/Velmira.Tools.Shape.Geometry.h"

#include <utility>

TShapeToolOverlay::TShapeToolOverlay(std::unique_ptr<IShapeToolOverlayView> view) : FView(std::move(view)) {}

TShapeToolOverlay::~TShapeToolOverlay() {
  FView->Clear();
  FView->Repaint();
}

void TShapeToolOverlay::AddShape(TShapeToolShape shape, const TRect& r, uint8_t radius, uint8_t points,
                                 const TVectorFigureGroup* figures) {
  // Only the two corners are converted; everything else is worked out in viewer pixels from them.
  // They are not normalized, so polygons and custom shapes mirror as they do in DrawShape.
  const TPoint a = FView->DocumentToViewer({r.Left, r.Top});
  const TPoint b = FView->DocumentToViewer({r.Right, r.Bottom});
  const TRect viewer{a.X, a.Y, b.X, b.Y};
  switch (shape) {
    case TShapeToolShape::Line:
      FView->AddLine(a.X, a.Y, b.X, b.Y);
      break;
    case TShapeToolShape::Rect:
      FView->AddRectangle(a.X, a.Y, b.X, b.Y, 0, 0);
      break;
    case TShapeToolShape::RoundRect:
      FView->AddRectangle(a.X, a.Y, b.X, b.Y, 2 * radius, 2 * radius);
      break;
    case TShapeToolShape::Ellipse:
      FView->AddEllipse(a.X, a.Y, b.X, b.Y);
      break;
    case TShapeToolShape::Polygon:
      if (points > 0)
        FView->AddPolygon(PlaceUnitPoints(PolygonUnitPoints(points), viewer));
      break;
    case TShapeToolShape::Custom:
      if (!figures)
        break;
      for (const TVectorFigure& figure : figures->Figures)
        for (const TVectorFigurePath& path : figure.Path) {
          // All five points are placed, but each kind reads only its own: two for a line,
          // rectangle or ellipse, four for a Bezier curve. Other kinds add no item.
          const std::array<TPoint, 5> p = MapPathPoints(path, viewer);
          switch (path.Kind) {
            case TVectorFigurePathKind::Line:
              FView->AddLine(p[0].X, p[0].Y, p[1].X, p[1].Y);
              break;
            case TVectorFigurePathKind::Bezier:
              FView->AddBezier(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y);
              break;
            case TVectorFigurePathKind::Rect:
              FView->AddRectangle(p[0].X, p[0].Y, p[1].X, p[1].Y, 0, 0);
              break;
            case TVectorFigurePathKind::Ellipse:
              FView->AddEllipse(p[0].X, p[0].Y, p[1].X, p[1].Y);
              break;
            default:
              break;
          }
        }
      break;
  }
}
