/*
 * Samples the paint around a document position, either from the target layer alone or from the
 * visible layers composed bottom to top. PaintCorePickupColor picks the way from the brush's
 * settings and passes the same radius to both. Its result starts as transparent black, so each
 * early return hands back a defined colour.
 */
#include "paintcore/Core.PaintCore.Colors.Helper.h"

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/Core.PaintCore.ColorPicker.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>

// The division drops the remainder before the limits apply: size 3 gives 0 and is raised to 1, 50
// gives 12, 1000 gives 250 and is cut to 100.
int32_t PaintCorePickupRadius(int32_t brushSize) { return std::min(100, std::max(1, brushSize / 4)); }

TColorRGBA16 PaintCorePickupColor(const TPaintCorePaintData& paintData, int32_t x, int32_t y) {
  TColorRGBA16 color{0, 0, 0, 0};
  const int32_t radius = PaintCorePickupRadius(paintData.BrushSettings().Size_Size);
  const TDocumentData* document = paintData.Document();
  if (document != nullptr && paintData.Features().Contains(TPaintCoreFeature::PickupUnderlaying) &&
      paintData.BrushSettings().General_PickupUnderlaying != 0) {
    PaintCoreSampleDocumentColor(*document, x, y, radius, color);
    return color;
  }
  const TPixelLayer* layer = paintData.Layer();
  if (layer == nullptr) return color;
  const TZTKBitmap& pixel = layer->Pixel();
  if (pixel.Width() <= 0 || pixel.Height() <= 0) return color;
  const TRect& location = paintData.LayerLocation();
  // Subtracted in 64 bits, as the difference may not fit 32. Positions outside the layer take its
  // nearest edge pixel: with Left 100 and width 50, x = 90 becomes 0 and x = 170 becomes 49. The
  // size test above keeps the upper bound from falling below 0.
  const auto lx = static_cast<int32_t>(std::clamp<int64_t>(int64_t(x) - location.Left, 0, pixel.Width() - 1));
  const auto ly = static_cast<int32_t>(std::clamp<int64_t>(int64_t(y) - location.Top, 0, pixel.Height() - 1));
  PaintCoreSampleAverageColor(pixel, lx, ly, radius, color);
  return color;
}

bool PaintCoreSampleDocumentColor(const TDocumentData& document, int32_t x, int32_t y, int32_t radius,
                                  TColorRGBA16& color) {
  color = {0, 0, 0, 0};
  const TLayerAccess& layers = document.Layer();
  // The active layer is included; a negative active index leaves the colour transparent black.
  for (int32_t i = 0; i <= layers.ActiveIndex(); ++i) {
    const TPixelLayer* layer = layers.GetLayer(i);
    if (layer == nullptr || !layer->Visible() || layer->Style() == TLayerStyle::Group || layer->Pixel().Empty())
      continue;
    const TRect location = RoundRect(layer->Location());
    TColorRGBA16 sample;
    if (!PaintCoreSampleAverageColor(layer->Pixel(), x - location.Left, y - location.Top, radius, sample) ||
        sample.A == 0)
      continue;
    const TZTKBitmap& pixel = layer->Pixel();
    const TLineCombineEvent combine =
        LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, pixel.BlendMode())];
    // The colour gathered so far is the backdrop, so layers must come bottom first.
    combine(&sample, &color, 1, Channel8To16[pixel.MasterAlpha()], nullptr);
  }
  return true;
}
