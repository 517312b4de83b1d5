/*
 * Lays the stamp's pixels over the fill by their own alpha; the request's colour is not used.
 */
#include "presets/Velmira.PresetPreviewGenerator.Imagestamp.h"

#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

TPresetPreviewBitmap TImagestampPreviewGenerator::GetPreview(const TPaintCoreImagestamp& stamp,
                                                             const TPreviewSettings& settings) {
  const TPaintCoreBuffer& strip = stamp.Stamp();
  if (stamp.IsEmpty() || strip.IsEmpty() || strip.Bpp() != 4)
    return {};
  const bool segment = settings.Flags.Contains(TPreviewFlag::Segment);
  // The segment is cut to the strip, so a segment size larger than the strip cannot lead to reads
  // past its edge.
  const int32_t width = segment ? std::min(stamp.SegmentSize().cx, strip.Width()) : strip.Width();
  const int32_t height = segment ? std::min(stamp.SegmentSize().cy, strip.Height()) : strip.Height();
  TPresetPreviewBitmap bitmap = PreviewFilled(width, height, settings.Fill);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      // The strip's pixels are red, green, blue, alpha.
      const uint8_t* source = strip.Pixel(x, y);
      // Fully transparent pixels leave the fill untouched.
      if (source[3] == 0)
        continue;
      // Red moves to bits 16 to 23 and blue to the lowest byte, the order of the preview's pixels.
      const uint32_t color = uint32_t(source[0]) << 16 | uint32_t(source[1]) << 8 | source[2];
      uint32_t& pixel = bitmap.Pixels[size_t(y) * size_t(width) + size_t(x)];
      pixel = PreviewMixPixel(pixel, color, source[3]);
    }
  return bitmap;
}
