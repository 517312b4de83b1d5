/*
 * Turns a packed array of 32-bit pixels into an image that owns its own copy.
 */
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"

#include <cstring>

QImage PresetPreviewImage(const TPresetPreviewBitmap& bitmap) {
  // Multiplied in 64 bits, since 65536 by 65536 would wrap to 0 in 32 bits and let a short array
  // pass.
  if (bitmap.IsEmpty() || uint64_t(bitmap.Pixels.size()) < uint64_t(bitmap.Width) * uint64_t(bitmap.Height))
    return QImage();
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  if (image.isNull())
    return QImage();
  const size_t rowBytes = size_t(bitmap.Width) * sizeof(uint32_t);
  for (int32_t y = 0; y < bitmap.Height; ++y)
    std::memcpy(image.scanLine(y), bitmap.Pixels.data() + size_t(y) * size_t(bitmap.Width), rowBytes);
  return image;
}
