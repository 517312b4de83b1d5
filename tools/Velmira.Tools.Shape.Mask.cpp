/*
 * Rasterises one shape into a gray buffer that covers just the part of the layer it can touch.
 * BuildShapeMask fixes that area, clears a buffer of its size, lets DrawShape paint into it and
 * last cuts the result by the selection. Three coordinate systems meet here: the shape comes in
 * layer pixels, the buffer starts at the area's corner, and the selection lies in document pixels.
 */
#include "tools/Velmira.Tools.Shape.Mask.h"

#include "document/Core.DocumentData.h"
#include "document/vector/Core.Vector.FigureRenderer.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/Velmira.Tools.Shape.Geometry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr TColorRGBA8 ShapeCoverage{255, 255, 255, 255};
constexpr TColorRGBA8 ShapeNoCoverage{0, 0, 0, 255};

TRect NormalizedShapeRect(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

// r moved by minus origin, for the renderer's float coordinates.
struct TShapeFloatRect {
  float Left, Top, Right, Bottom;
};

// The origin is subtracted in 64 bits before the conversion, because a float holds whole numbers
// exactly only up to 2^24; a large layer position would otherwise cost precision that the small
// difference keeps.
TShapeFloatRect RelativeShapeRect(const TRect& r, TPoint origin) {
  return {float(int64_t(r.Left) - origin.X), float(int64_t(r.Top) - origin.Y), float(int64_t(r.Right) - origin.X),
          float(int64_t(r.Bottom) - origin.Y)};
}

// The mask cut by the selection through the selections' own combination, on a tiled copy:
// outside the selection's rectangle 0, inside mask x selection.
void CutShapeMask(const TDocumentData& data, const TPixelLayer& layer, TShapeMask& mask) {
  TZTKBuffer& buffer = *mask.Buffer;
  TZTKBitmap bitmap;
  bitmap.SetSize(buffer.Width(), buffer.Height(), buffer.ColorFormat());
  // AddMaskBitmap works on a bitmap and the mask is a flat buffer, so the values are copied in
  // here and read back after the cut. Without the read back the selection would have no effect on
  // the mask.
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, buffer.Width(), buffer.Height(), buffer.Bits());
  const TFloatRect& location = layer.Location();
  // The selection is placed in the document, so the layer's location is added to the area before
  // the two are combined.
  const TFloatRect placed{location.Left + float(mask.Area.Left), location.Top + float(mask.Area.Top),
                          location.Left + float(mask.Area.Right), location.Top + float(mask.Area.Bottom)};
  AddMaskBitmap(bitmap, data.Selection().Mask(), placed, RoundRect(data.Selection().Location()),
                TZTKSelectionAddMode::Cut, false);
  TZTKBitmapHelper(bitmap).ReadRect(0, 0, buffer.Width(), buffer.Height(), buffer.Bits());
}

}  // namespace

// For r from (50, 20) to (10, 40), width 3 and bounds of 100 x 30, the normalized (10, 20, 50, 40)
// grows to (7, 17, 53, 43) and is cut to (7, 17, 53, 30). Normalizing comes first, as growing a
// mirrored rectangle would move its edges inwards.
TRect ShapeClipRect(const TRect& r, int32_t lineWidth, const TRect& bounds) {
  const TRect n = NormalizedShapeRect(r);
  return IntersectRect(InflatedRect(n, lineWidth), bounds);
}

int32_t ShapeLineWidth(const TShapeDrawing& drawing) {
  return drawing.Shape == TShapeToolShape::Line || drawing.Fill ? 1 : drawing.LineWidth;
}

void DrawShape(TZTKBuffer& buffer, TPoint origin, const TShapeDrawing& drawing, const TRect& r,
               const TVectorFigureGroup* figures) {
  if (buffer.Empty())
    return;
  TVectorFigureRenderer renderer(drawing.Fill ? TVectorShapeRendererMode::FillAndStroke
                                              : TVectorShapeRendererMode::StrokeOnly);
  renderer.Attach(buffer);
  renderer.SetFillColor(ShapeCoverage);
  renderer.SetLineColor(ShapeCoverage);
  renderer.SetAntiAlias(drawing.AntiAlias);
  renderer.SetLineWidth(ShapeLineWidth(drawing));
  // The unnormalized u keeps the drag's direction for lines and custom shapes, which look
  // different when mirrored; n serves the shapes that are symmetric.
  const TShapeFloatRect u = RelativeShapeRect(r, origin);
  const TShapeFloatRect n = RelativeShapeRect(NormalizedShapeRect(r), origin);
  switch (drawing.Shape) {
    case TShapeToolShape::Line:
      // A line has no inside, so Fill is overridden here, and its thickness goes in as an argument
      // because ShapeLineWidth returns 1 for it.
      renderer.SetMode(TVectorShapeRendererMode::StrokeOnly);
      renderer.Line(u.Left, u.Top, u.Right, u.Bottom, float(drawing.LineWidth));
      break;
    case TShapeToolShape::Rect:
      renderer.Rectangle(n.Left, n.Top, n.Right, n.Bottom);
      break;
    case TShapeToolShape::RoundRect:
      renderer.RoundRect(n.Left, n.Top, n.Right, n.Bottom, float(drawing.CornerRadius));
      break;
    case TShapeToolShape::Ellipse: {
      const TRect box = NormalizedShapeRect(r);
      // Radii are whole pixels: a box 11 wide gets rx 5 and its centre 5 from the left edge.
      const int64_t rx = box.Width() / 2, ry = box.Height() / 2;
      renderer.Ellipse(n.Left + float(rx), n.Top + float(ry), float(rx), float(ry));
      break;
    }
    case TShapeToolShape::Polygon: {
      // The corners are placed in layer pixels first and moved by the origin afterwards, so they
      // do not depend on how the area was clipped.
      std::vector<TPoint> points = PlaceUnitPoints(PolygonUnitPoints(drawing.PolygonPoints), r);
      for (TPoint& p : points)
        p = {Saturated(int64_t(p.X) - origin.X), Saturated(int64_t(p.Y) - origin.Y)};
      if (points.size() >= 3)
        renderer.Polygon(points);
      break;
    }
    case TShapeToolShape::Custom:
      if (figures && !figures->IsEmpty())
        renderer.Figure(*figures, u.Left, u.Top, u.Right, u.Bottom, ShapeCoverage, ShapeNoCoverage);
      break;
  }
  renderer.Detach();
}

TShapeMask BuildShapeMask(const TDocumentData& data, const TPixelLayer& layer, const TShapeDrawing& drawing,
                          const TRect& r, const TVectorFigureGroup* figures) {
  TZTKBitmap& pixels = layer.Pixel();
  TShapeMask mask;
  // The area grows by the full LineWidth even for filled shapes, whose edge is only 1 wide. When
  // it misses the layer, Buffer stays null, which TShapeToolIterator::Process takes as nothing to
  // merge.
  mask.Area = ShapeClipRect(r, drawing.LineWidth, {0, 0, pixels.Width(), pixels.Height()});
  if (mask.Area.IsEmpty())
    return mask;
  mask.Buffer = std::make_unique<TZTKBuffer>();
  mask.Buffer->SetSize(int32_t(mask.Area.Width()), int32_t(mask.Area.Height()),
                       TZTKDocument::AdjustColorFormat(pixels.ColorMode(), TZTKColorFormat::Gray8));
  if (mask.Buffer->Empty())
    return mask;
  // DrawShape paints only where the shape is, so whatever the buffer held elsewhere would count as
  // coverage without this.
  std::memset(mask.Buffer->Bits(), 0, mask.Buffer->Size());
  DrawShape(*mask.Buffer, {mask.Area.Left, mask.Area.Top}, drawing, r, figures);
  if (data.Selection().IsPresent())
    CutShapeMask(data, layer, mask);
  return mask;
}
