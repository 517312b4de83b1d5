/*
 * The code works out how many pixels the layer lacks on each side and passes these margins to
 * Enlarge, which grows the bitmap and then corrects the layer's location. Extend measures against
 * the union with a given area, ExtendToDocument against the canvas. Margins travel in a TRect
 * whose four fields are amounts to add, not coordinates.
 */
#include "document/Core.Layer.Extender.h"

#include "core/base/Core.Exception.h"
#include "core/bitmap/Core.Bitmap.Extender.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>

namespace {

TPixelLayer& LayerAt(TDocumentData& document, int32_t index) {
  TPixelLayer* layer = document.Layer().GetLayer(index);
  // Throwing here, during member initialisation, means that an extender never exists without a
  // layer.
  if (layer == nullptr) throw EVelmiraError(QStringLiteral("There is no layer at index %1 to extend").arg(index));
  return *layer;
}

TFloatRect ExtenderFloatRect(const TRect& rect) {
  return {float(rect.Left), float(rect.Top), float(rect.Right), float(rect.Bottom)};
}

}  // namespace

TLayerExtender::TLayerExtender(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(LayerAt(document, layerIndex)) {}

bool TLayerExtender::Extend(const TRect& addArea) {
  TZTKUpdateBracket update(FDocument.Data());
  if (addArea.IsEmpty()) return false;
  const TRect location = RoundRect(FLayer.Location());
  const TRect united{std::min(location.Left, addArea.Left), std::min(location.Top, addArea.Top),
                     std::max(location.Right, addArea.Right), std::max(location.Bottom, addArea.Bottom)};
  if (united == location) return false;
  // For a layer at {10, 10, 50, 50} and an area {0, 20, 80, 40} the union is {0, 10, 80, 50},
  // giving margins of 10 left, 0 top, 30 right and 0 bottom.
  return Enlarge({location.Left - united.Left, location.Top - united.Top, united.Right - location.Right,
                  united.Bottom - location.Bottom});
}

bool TLayerExtender::ExtendToDocument() {
  TZTKUpdateBracket update(FDocument.Data());
  const TRect location = RoundRect(FLayer.Location());
  const TSize size{FLayer.Pixel().Width(), FLayer.Pixel().Height()};
  if (!IsExtensionNeeded(FDocument, {location.Left, location.Top}, size)) return false;
  return Enlarge(GetExpansion(FDocument, location));
}

bool TLayerExtender::IsExtensionNeeded(const TDocumentData& document, TPoint pos, TSize size) {
  // In 64 bits: a position from a file may lie anywhere.
  return !(pos.X <= 0 && pos.Y <= 0 && int64_t(pos.X) + size.cx >= document.Width() &&
           int64_t(pos.Y) + size.cy >= document.Height());
}

// Sides that already reach the edge keep a margin of 0. In a 100 x 80 document, a location of {20,
// -10, 70, 60} gives 20 left, 0 top, 30 right and 20 bottom.
TRect TLayerExtender::GetExpansion(const TDocumentData& document, const TRect& location) {
  TRect result;
  const int32_t width = location.Width(), height = location.Height();
  if (location.Left > 0) result.Left = location.Left;
  if (location.Top > 0) result.Top = location.Top;
  if (location.Left + width < document.Width()) result.Right = document.Width() - width - location.Left;
  if (location.Top + height < document.Height()) result.Bottom = document.Height() - height - location.Top;
  return result;
}

TRect TLayerExtender::GetLocation(TPoint offset, TPoint pos, TSize size) {
  // If the old pixels now begin at 64 in the grown bitmap and the layer stood at 10, the new left
  // is -54, which keeps those pixels in place on the canvas.
  const int32_t left = pos.X - offset.X, top = pos.Y - offset.Y;
  return {left, top, left + size.cx, top + size.cy};
}

bool TLayerExtender::Enlarge(const TRect& margins) {
  TZTKUpdateBracket update(FLayer);
  if (FLayer.Style() != TLayerStyle::Pixel || FLayer.IsBackground()) return false;
  const TRect location = RoundRect(FLayer.Location());
  TZTKBitmap& pixel = FLayer.Pixel();
  if (pixel.Empty()) {
    // A layer without pixels yet: the margins are the area itself.
    pixel.SetSize(margins.Right - margins.Left, margins.Bottom - margins.Top,
                  FDocument.ToColorFormat(TZTKColorFormat::RGBA8));
    FLayer.SetLocation(ExtenderFloatRect(margins));
  } else {
    const TPoint offset = TBitmapExtender::Extend(pixel, margins);
    // Width and height are read after the growth, so the location includes what was added up to
    // the tile boundary.
    FLayer.SetLocation(ExtenderFloatRect(GetLocation(offset, {location.Left, location.Top}, {pixel.Width(), pixel.Height()})));
  }
  // The impasto gets the same margins, so that it keeps lining up with the pixels.
  if (!FLayer.Impasto().Empty()) TBitmapExtender::Extend(FLayer.Impasto(), margins);
  return true;
}
