/*
 * Copies document pixels into clipboard bitmap data and turns such data back into a pixel layer.
 * Both copy routines first record the document's size, then work out an area and cut it by the
 * selection through CopySelected, once for colour and once more for impasto when there is some. On
 * the way back PasteClipboardData chooses by content, PasteBitmap creates the layer and TakeOver
 * fills it. Location is in document pixels, and together with the recorded size it lets
 * ClipboardPasteRect decide where the pixels land.
 */
#include "document/Velmira.ClipboardData.h"

#include "core/base/Core.Exception.h"
#include "core/bitmap/Core.Bitmap.Copy.h"
#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

namespace {

TRect Moved(const TRect& rect, int32_t dx, int32_t dy) {
  return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

// srcRect of src into dst (sized to it, in format), cut by the live selection where the
// pixels lie at docRect in the document.
void CopySelected(TDocumentData& document, TZTKBitmap& src, const TRect& srcRect, const TRect& docRect,
                  TZTKBitmap& dst, TZTKColorFormat format) {
  // The size has to be set before BoundsRect is read, since those bounds are the destination of
  // either copy below.
  dst.SetSize(srcRect.Width(), srcRect.Height(), format);
  const TRect dstRect = dst.BoundsRect();
  TSelectionAccess& selection = document.Selection();
  if (!selection.IsPresent()) {
    TBitmapCopy::Copy(src, srcRect, dst, dstRect, TZTKBlendMode::Blend);
    return;
  }
  const TRect maskAt = RoundRect(selection.Location());
  // The mask has its own origin at the selection's corner, so the document rectangle is shifted by
  // that corner. With docRect (110, 70, 130, 90) and a selection starting at (105, 60), the mask
  // is read at (5, 10, 25, 30).
  TBitmapCopy::Copy(src, srcRect, dst, dstRect, selection.Mask(), Moved(docRect, -maskAt.Left, -maskAt.Top));
}

// The bitmap's pixels into target in format: shared tile by tile when the format is the
// same, converted otherwise.
void TakeOver(TZTKBitmap& source, TZTKBitmap& target, TZTKColorFormat format) {
  if (source.ColorFormat() == format) {
    target.SetFillColor(source.FillColor());
    target.SetSize(source.Width(), source.Height(), format);
    target.Map(source);
    return;
  }
  target.SetSize(source.Width(), source.Height(), format);
  TColorFormatConverter(&source).ChangeFormat(target);
}

// Empty pixels are turned away before NewPixel runs, so a refused paste leaves no stray layer
// behind.
bool PasteBitmap(TDocumentData& document, int32_t index, const QString& name, TClipboardBitmapData& data) {
  TZTKBitmap& pixel = *data.Pixel;
  if (pixel.Empty() || pixel.Width() < 1 || pixel.Height() < 1) return false;
  const TZTKColorFormat format = document.ToColorFormat(TZTKColorFormat::RGBA8);
  document.Layer().NewPixel(name, 0, 0, format, TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(),
                            TZTKBlendMode::Blend, false, index);
  // NewPixel leaves the new layer active, which is how it is reached here; nothing may change the
  // active layer in between.
  TPixelLayer& layer = *document.Layer().Active();
  // Held until the function returns, so the pixels, the location and the impasto all change inside
  // one bracket.
  TZTKUpdateBracket update(layer);
  TakeOver(pixel, layer.Pixel(), format);
  const TRect at = ClipboardPasteRect(document.Width(), document.Height(), data);
  layer.SetLocation({float(at.Left), float(at.Top), float(at.Right), float(at.Bottom)});
  TZTKBitmap& impasto = *data.Impasto;
  // Impasto of another size than the colour pixels could not line up with them and is left out;
  // the paste still succeeds.
  if (!impasto.Empty() && impasto.Width() == pixel.Width() && impasto.Height() == pixel.Height()) {
    layer.AddImpasto();
    TakeOver(impasto, layer.Impasto(), document.ToColorFormat(TZTKColorFormat::Impasto8));
  }
  return true;
}

// The size of the document the data comes from, which tells a paste whether it goes back.
void SetBox(TClipboardBitmapData& data, const TDocumentData& document) {
  data.BoxWidth = document.Width();
  data.BoxHeight = document.Height();
}

} // namespace

TRect ClipboardPasteRect(int32_t width, int32_t height, const TClipboardBitmapData& data) {
  const int32_t w = data.Pixel->Width();
  const int32_t h = data.Pixel->Height();
  // Only the sizes are compared, so another document of the same size also gets the pixels at
  // their old place.
  if (data.BoxWidth == width && data.BoxHeight == height)
    return {data.Location.Left, data.Location.Top, data.Location.Left + w, data.Location.Top + h};
  // Each half is truncated on its own: width 101 and w 50 give 50 - 25 = 25. Pixels wider than the
  // document start at a negative x, as width 100 and w 300 give -100.
  const int32_t x = width / 2 - w / 2;
  const int32_t y = height / 2 - h / 2;
  return {x, y, x + w, y + h};
}

std::shared_ptr<IClipboardData> CopyLayerToClipboardData(TDocumentData& document, const TPixelLayer* layer) {
  if (!layer || layer->Style() == TLayerStyle::Group) return nullptr;
  auto data = std::make_shared<TClipboardBitmapData>();
  SetBox(*data, document);
  const TRect area = RoundRect(document.Selection().LocationToLayer(layer));
  // The data returned here has its box size but no pixels, which PasteBitmap later refuses; null
  // is kept for a missing layer or a group.
  if (area.IsEmpty()) return data;
  const TRect at = RoundRect(layer->Location());
  // The area counts from the layer's corner, while Location and the mask need document pixels. A
  // layer at (100, 50) with area (10, 20, 30, 40) gives (110, 70, 130, 90).
  data->Location = Moved(area, at.Left, at.Top);
  CopySelected(document, layer->Pixel(), area, data->Location, *data->Pixel,
               document.ToColorFormat(TZTKColorFormat::RGBA8));
  if (layer->HasImpasto())
    CopySelected(document, layer->Impasto(), area, data->Location, *data->Impasto,
                 document.ToColorFormat(TZTKColorFormat::Impasto8));
  return data;
}

std::shared_ptr<IClipboardData> CopyMergedToClipboardData(TDocumentData& document) {
  auto data = std::make_shared<TClipboardBitmapData>();
  SetBox(*data, document);
  const TRect area = document.Selection().IsPresent()
                         ? IntersectRect(RoundRect(document.Selection().Location()), document.Bounds())
                         : document.Bounds();
  if (area.IsEmpty()) return data;
  data->Location = area;
  // Renders the area into a temporary bitmap whose origin is the area's corner, then cuts it by
  // the selection. That is why CopySelected gets the bitmap's own bounds as source but area as the
  // place in the document.
  const auto render = [&](TRenderOptions options, TZTKColorFormat format, TZTKBitmap& target) {
    TZTKBitmap rendered;
    rendered.SetSize(area.Width(), area.Height(), format);
    TDocumentDataRenderer(document).RenderTo(area, rendered, options, 255);
    CopySelected(document, rendered, rendered.BoundsRect(), area, target, format);
  };
  render(TRenderOptions::NoImpasto, document.ToColorFormat(TZTKColorFormat::RGBA8), *data->Pixel);
  if (document.Layer().HasImpasto())
    render(TRenderOptions::ImpastoOnly, document.ToColorFormat(TZTKColorFormat::Impasto8), *data->Impasto);
  return data;
}

bool PasteClipboardData(TDocumentData& document, int32_t index, const QString& name,
                        const std::shared_ptr<IClipboardData>& data, const std::shared_ptr<ITool>& textTool) {
  if (!data) return false;
  switch (data->Content()) {
    // The cast is unchecked, so an object may report Bitmap content only if it really is a
    // TClipboardBitmapData.
    case TClipboardContent::Bitmap: return PasteBitmap(document, index, name, static_cast<TClipboardBitmapData&>(*data));
    case TClipboardContent::Text:
      // Text becomes a text layer through the text tool, which takes no text yet.
      (void)textTool;
      return false;
    case TClipboardContent::None: break;
  }
  throw EVelmiraError(QStringLiteral("Unknown clipboard data content %1").arg(ClipboardContentName(data->Content())));
}
