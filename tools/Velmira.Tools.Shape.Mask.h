#pragma once
// The coverage of one shape in a layer: a gray bitmap over the shape's clip rectangle only
// (the shape rectangle grown by the line width, within the layer), so that a small shape on a
// large layer costs only its own area. 0 is no coverage, full (255 or 32768) full coverage.

#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "document/vector/Core.Vector.Figure.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

// How a shape is drawn, apart from where.
struct TShapeDrawing {
  TShapeToolShape Shape = TShapeToolShape::Line;
  bool AntiAlias = true;
  bool Fill = true;
  uint8_t LineWidth = 1;
  uint8_t CornerRadius = 10;
  uint8_t PolygonPoints = 3;
};

// A flat buffer, so that the rasteriser writes and the merge reads it in place.
struct TShapeMask {
  // Null or empty when the shape covers nothing of the layer.
  std::unique_ptr<TZTKBuffer> Buffer;
  // Where the buffer lies in the layer's pixels.
  TRect Area;
};

// r (unnormalized) normalized, grown by lineWidth on every side and cut to bounds, in 64 bits.
TRect ShapeClipRect(const TRect& r, int32_t lineWidth, const TRect& bounds);
// The width of the outline: 1 for a line or a filled shape (its edge), else lineWidth.
int32_t ShapeLineWidth(const TShapeDrawing& drawing);
// Rasterises the shape of r (unnormalized, in the coordinates of buffer's pixel (0, 0) moved by
// origin) white on black into the gray buffer, which must start black. figures serve Custom;
// null or an empty group draws nothing.
void DrawShape(TZTKBuffer& buffer, TPoint origin, const TShapeDrawing& drawing, const TRect& r,
               const TVectorFigureGroup* figures);
// The mask of r (layer pixels, unnormalized) in the gray format of the layer's depth, cut by the
// document's selection when it has one.
TShapeMask BuildShapeMask(const TDocumentData& data, const TPixelLayer& layer, const TShapeDrawing& drawing,
                          const TRect& r, const TVectorFigureGroup* figures);
