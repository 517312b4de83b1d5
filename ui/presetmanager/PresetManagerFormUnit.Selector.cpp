/*
 * Turns preview bitmaps into images that own their pixels and picks the next selection after a
 * removal.
 */
#include "ui/presetmanager/PresetManagerFormUnit.Selector.h"

#include <algorithm>

QImage SelectorPreviewImage(const TPresetPreviewBitmap& bitmap) {
  // Multiplied in 64 bits, negative sides counted as 0, so large sizes cannot overflow the length
  // check.
  const uint64_t pixels = uint64_t(std::max(bitmap.Width, 0)) * uint64_t(std::max(bitmap.Height, 0));
  if (bitmap.IsEmpty() || uint64_t(bitmap.Pixels.size()) < pixels)
    return QImage();
  const QImage shared(reinterpret_cast<const uchar*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                      qsizetype(bitmap.Width) * qsizetype(sizeof(uint32_t)), QImage::Format_ARGB32);
  // The view keeps the picture after the bitmap goes.
  return shared.copy();
}

int SelectorIndexAfterRemoval(int formerIndex, int count) {
  if (count <= 0)
    return -1;
  // Position 0 or -1 gives 0, the first entry.
  return std::clamp(formerIndex - 1, 0, count - 1);
}
