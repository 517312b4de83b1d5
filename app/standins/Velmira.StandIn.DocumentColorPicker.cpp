/*
 * Reads one pixel of the active layer, not of the blended picture, and keeps it in the layer's own
 * bit depth until ToColorRGB8 narrows it. A hidden layer counts as no layer.
 */
#include "app/standins/Velmira.StandIn.DocumentColorPicker.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ColorConversion.h"

namespace StandIn {

TColorRGB8 TDocumentColorPickerColor::ToColorRGB8() const {
  // The braces fill members by position, here blue, green, red; alpha is dropped.
  if (!Is16Bit)
    return TColorRGB8{Color8.B, Color8.G, Color8.R};
  return TColorRGB8{Channel16To8[Color16.B], Channel16To8[Color16.G], Channel16To8[Color16.R]};
}

bool PickDocumentColor(TDocumentData& document, int32_t x, int32_t y, TDocumentColorPickerColor& color) {
  TPixelLayer* layer = document.Layer().Active();
  if (!layer || !layer->Visible())
    return false;
  const TRect bounds = layer->Bounds();
  TZTKBitmap& pixels = layer->Pixel();
  // Document positions become layer positions: with Left at 100, x = 130 reads column 30, which a
  // layer 30 pixels wide no longer has.
  const int32_t px = x - bounds.Left, py = y - bounds.Top;
  if (pixels.Empty() || px < 0 || py < 0 || px >= pixels.Width() || py >= pixels.Height())
    return false;
  TZTKBitmapHelper helper(pixels);
  // Clears a 16-bit flag left from an earlier pick.
  color = TDocumentColorPickerColor{};
  switch (pixels.ColorFormat()) {
  case TZTKColorFormat::RGBA8:
    return helper.GetPixel(px, py, &color.Color8);
  case TZTKColorFormat::RGBA16:
    color.Is16Bit = true;
    return helper.GetPixel(px, py, &color.Color16);
  default:
    return false;
  }
}

} // namespace StandIn
