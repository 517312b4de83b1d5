/*
 * Widens a grey brush tip to opaque 32-bit pixels and encodes them in the image format that the
 * extension names.
 */
#include "presets/Velmira.PresetsExporter.PBVFormat.Captured.h"

TPresetPreviewBitmap PBVCapturedBitmap(const TPaintCoreBuffer& tip) {
  TPresetPreviewBitmap bitmap;
  if (tip.IsEmpty() || tip.Format() != TZTKColorFormat::Gray8 || !tip.Data())
    return bitmap;
  bitmap.Width = tip.Width();
  bitmap.Height = tip.Height();
  bitmap.Pixels.resize(size_t(bitmap.Width) * size_t(bitmap.Height));
  const uint8_t* gray = tip.Data();
  for (size_t i = 0; i < bitmap.Pixels.size(); ++i) {
    const uint32_t value = gray[i];
    // The grey value is repeated in three bytes under full alpha: 0x80 becomes 0xFF808080.
    bitmap.Pixels[i] = 0xFF000000u | (value << 16) | (value << 8) | value;
  }
  return bitmap;
}

QByteArray SavePBVCapturedImage(IPreviewImaging& imaging, const TPaintCoreBuffer& tip, const QString& extension) {
  const TPresetPreviewBitmap bitmap = PBVCapturedBitmap(tip);
  // Stops before any encoder is called with an empty picture.
  if (bitmap.IsEmpty())
    return {};
  if (extension.compare(QLatin1String(".bmp"), Qt::CaseInsensitive) == 0)
    return imaging.EncodeBmp(bitmap);
  // The extension is compared with its dot, so "jpg" or ".jpeg" gives empty bytes.
  if (extension.compare(QLatin1String(".jpg"), Qt::CaseInsensitive) == 0)
    return imaging.EncodeJpeg(bitmap, PBVCapturedJpegQuality);
  return {};
}
