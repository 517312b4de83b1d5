/*
 * The class has no fields: a result depends on the arguments alone, and callers can share the
 * registered singleton. Failure to encode or decode shows as an empty result, while Fit then
 * answers its input and Draw leaves the base alone.
 */
#pragma once
// Preview pictures through Qt's image codecs and QPainter on QImage.

#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"

class TPreviewImaging : public IPreviewImaging {
public:
  QByteArray EncodePng(const TPresetPreviewBitmap& bitmap) override;
  QByteArray EncodeBmp(const TPresetPreviewBitmap& bitmap) override;
  QByteArray EncodeJpeg(const TPresetPreviewBitmap& bitmap, int quality) override;
  TPresetPreviewBitmap Decode(const QByteArray& data) override;
  TPresetPreviewBitmap Fit(const TPresetPreviewBitmap& bitmap, QSize size, uint32_t fill) override;
  TPresetPreviewBitmap Placeholder(QSize size, uint32_t color, uint32_t fill) override;
  void Draw(TPresetPreviewBitmap& base, const TPresetPreviewBitmap& over, int32_t x, int32_t y) override;
};

void RegisterPreviewImagingTypes();
