/*
 * Shows the paper's grey as opaque pixels, repeated to fill the requested size; the request's
 * colours are not used.
 */
#include "presets/Velmira.PresetPreviewGenerator.Paper.h"

#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

TPresetPreviewBitmap TPaperPreviewGenerator::GetPreview(const TPaintCoreBuffer& paper,
                                                        const TPreviewSettings& settings) {
  if (paper.IsEmpty() || paper.Format() != TZTKColorFormat::Gray8)
    return {};
  // If either side is missing, both come from the paper.
  const bool own = settings.Size.width() <= 0 || settings.Size.height() <= 0;
  const int32_t width = own ? paper.Width() : settings.Size.width();
  const int32_t height = own ? paper.Height() : settings.Size.height();
  TPresetPreviewBitmap bitmap = PreviewFilled(width, height, 0xFF000000u);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      // The remainder tiles the paper: at a width of 64, column 70 reads column 6.
      const uint32_t grey = *paper.Pixel(x % paper.Width(), y % paper.Height());
      bitmap.Pixels[size_t(y) * size_t(width) + size_t(x)] = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
  return bitmap;
}
