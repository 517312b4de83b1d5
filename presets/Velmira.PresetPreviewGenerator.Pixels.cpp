/*
 * Allocates a solid-colour picture, widening both sides to size_t before multiplying so the
 * product is not taken in 32-bit int.
 */
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

TPresetPreviewBitmap PreviewFilled(int32_t width, int32_t height, uint32_t fill) {
  TPresetPreviewBitmap bitmap;
  if (width <= 0 || height <= 0)
    return bitmap;
  bitmap.Width = width;
  bitmap.Height = height;
  bitmap.Pixels.assign(size_t(width) * size_t(height), fill);
  return bitmap;
}
