/*
 * Passes each grey byte of the tip to PreviewMixPixel as the weight of the request's colour over a
 * pixel already set to the fill; the picture takes the tip's size, and the request's size plays no
 * part.
 */
#include "presets/Velmira.PresetPreviewGenerator.Captured.h"

#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

TPresetPreviewBitmap TCapturedPreviewGenerator::GetPreview(const TPaintCoreBuffer& tip,
                                                           const TPreviewSettings& settings) {
  if (tip.IsEmpty() || tip.Format() != TZTKColorFormat::Gray8)
    return {};
  TPresetPreviewBitmap bitmap = PreviewFilled(tip.Width(), tip.Height(), settings.Fill);
  for (int32_t y = 0; y < tip.Height(); ++y)
    for (int32_t x = 0; x < tip.Width(); ++x) {
      uint32_t& pixel = bitmap.Pixels[size_t(y) * size_t(tip.Width()) + size_t(x)];
      pixel = PreviewMixPixel(pixel, settings.Color, *tip.Pixel(x, y));
    }
  return bitmap;
}
