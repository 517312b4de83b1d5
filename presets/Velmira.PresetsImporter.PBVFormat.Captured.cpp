/*
 * Reduces an encoded image to one gray channel, answering an empty buffer when decoding or buffer
 * creation fails.
 */
#include "presets/Velmira.PresetsImporter.PBVFormat.Captured.h"

#include "core/base/Core.Exception.h"

#include <vector>

TPaintCoreBuffer LoadPBVCapturedImage(IPreviewImaging& imaging, const QByteArray& data) {
  const TPresetPreviewBitmap bitmap = imaging.Decode(data);
  // The loop below reads Width times Height pixels, so a shorter pixel array must be refused here.
  if (bitmap.IsEmpty() || bitmap.Pixels.size() < size_t(bitmap.Width) * size_t(bitmap.Height))
    return {};
  std::vector<uint8_t> gray(size_t(bitmap.Width) * size_t(bitmap.Height));
  // The third byte of a B, G, R, A pixel in memory.
  for (size_t i = 0; i < gray.size(); ++i)
    gray[i] = uint8_t(bitmap.Pixels[i] >> 16);
  try {
    return TPaintCoreBuffer::CreateFromMemory(gray.data(), bitmap.Width, bitmap.Height, TZTKColorFormat::Gray8);
  } catch (const EVelmiraError&) {
    return {};
  }
}
