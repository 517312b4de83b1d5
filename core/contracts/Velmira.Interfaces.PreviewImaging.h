#pragma once
// Encoding, decoding and drawing of preview pictures, over the platform's image codecs and
// painter, so that the layers without a display can handle pictures.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>

class IPreviewImaging {
public:
  // The largest picture a decoder builds, in MiB of 32-bit pixels.
  static constexpr int DecodeLimitMiB = 256;

  virtual ~IPreviewImaging() = default;
  // The bitmap as a PNG stream; empty when it cannot be encoded.
  virtual QByteArray EncodePng(const TPresetPreviewBitmap& bitmap) = 0;
  // The bitmap as a 32-bit BMP (B, G, R and the alpha byte per pixel); empty when it cannot
  // be encoded.
  virtual QByteArray EncodeBmp(const TPresetPreviewBitmap& bitmap) = 0;
  // The bitmap as a JPEG of that quality (0 to 100); empty when it cannot be encoded.
  virtual QByteArray EncodeJpeg(const TPresetPreviewBitmap& bitmap, int quality) = 0;
  // A PNG, JPEG or BMP picture; empty when it does not decode or is larger than the limit.
  virtual TPresetPreviewBitmap Decode(const QByteArray& data) = 0;
  // The bitmap drawn as large as fits into size with its aspect kept, centred, smoothly, on
  // fill; the bitmap itself when size is empty or already its size.
  virtual TPresetPreviewBitmap Fit(const TPresetPreviewBitmap& bitmap, QSize size, uint32_t fill) = 0;
  // A picture of size in fill with the rectangle from (4, 4) to (width − 4, height − 4) and its
  // diagonals drawn in color.
  virtual TPresetPreviewBitmap Placeholder(QSize size, uint32_t color, uint32_t fill) = 0;
  // over drawn onto base at (x, y) at its own size.
  virtual void Draw(TPresetPreviewBitmap& base, const TPresetPreviewBitmap& over, int32_t x, int32_t y) = 0;
};
