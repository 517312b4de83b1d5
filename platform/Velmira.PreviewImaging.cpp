/*
 * Converts preview bitmaps to and from PNG, BMP and JPEG data, and scales, composes and draws
 * them. Apart from the BMP writer, which reads the pixels directly, the operations pass through
 * QImage: PreviewToImage and ImageToPreview copy at the borders, so no result shares memory with a
 * QImage. Both sides hold 32-bit pixels with alpha not multiplied in. A null image anywhere on the
 * way becomes an empty result or leaves the input as it was; nothing here throws on bad picture
 * data.
 */
#include "platform/Velmira.PreviewImaging.h"

#include "core/Core.TypesRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// A deep copy of the bitmap as a non-premultiplied ARGB image.
QImage PreviewToImage(const TPresetPreviewBitmap& bitmap) {
  // A pixel vector shorter than width times height would make the row copies below read past its
  // end, so it counts as no picture.
  if (bitmap.IsEmpty() || bitmap.Pixels.size() < size_t(bitmap.Width) * size_t(bitmap.Height))
    return {};
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  if (image.isNull())
    return {};
  // Copied row by row through scanLine, because QImage decides where its rows start.
  for (int32_t y = 0; y < bitmap.Height; ++y)
    std::memcpy(image.scanLine(y), bitmap.Pixels.data() + size_t(y) * size_t(bitmap.Width),
                size_t(bitmap.Width) * sizeof(uint32_t));
  return image;
}

TPresetPreviewBitmap ImageToPreview(const QImage& source) {
  TPresetPreviewBitmap bitmap;
  if (source.isNull())
    return bitmap;
  // Decoders and painters may deliver another pixel format; the row copy below is right only for
  // four bytes per pixel in this layout.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  if (image.isNull())
    return bitmap;
  bitmap.Width = image.width();
  bitmap.Height = image.height();
  bitmap.Pixels.resize(size_t(bitmap.Width) * size_t(bitmap.Height));
  for (int32_t y = 0; y < bitmap.Height; ++y)
    std::memcpy(bitmap.Pixels.data() + size_t(y) * size_t(bitmap.Width), image.constScanLine(y),
                size_t(bitmap.Width) * sizeof(uint32_t));
  return bitmap;
}

// The size may be invalid or too large to allocate; the image is then null, which callers have to
// check before painting on it.
QImage Filled(QSize size, uint32_t fill) {
  QImage image(size, QImage::Format_ARGB32);
  if (!image.isNull())
    image.fill(QColor::fromRgba(fill));
  return image;
}

} // namespace

namespace {

// Shared by PNG and JPEG. A quality of -1 leaves the choice to Qt. A failed write answers empty
// data rather than the part already written.
QByteArray Encode(const TPresetPreviewBitmap& bitmap, const char* format, int quality) {
  const QImage image = PreviewToImage(bitmap);
  QByteArray data;
  if (image.isNull())
    return data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(image))
    return {};
  return data;
}

} // namespace

QByteArray TPreviewImaging::EncodePng(const TPresetPreviewBitmap& bitmap) { return Encode(bitmap, "png", -1); }

// Written here: Qt's BMP writer drops the fourth byte of 32-bit images. An uncompressed
// 32-bit DIB, rows bottom-up, each pixel B, G, R, A as the bitmap holds it in memory.
QByteArray TPreviewImaging::EncodeBmp(const TPresetPreviewBitmap& bitmap) {
  // The 14-byte file header and the 40-byte info header, which together are also the offset of the
  // first pixel.
  constexpr uint32_t headers = 14 + 40;
  // Counted in 64 bits and with negative sides taken as 0, so that neither a wrapped product nor a
  // negative size gets past the check below. The whole file must fit a signed 32-bit size: a 2 by
  // 2 bitmap gives 16 bytes of pixels and 70 in all.
  const uint64_t pixels = uint64_t(std::max(bitmap.Width, 0)) * uint64_t(std::max(bitmap.Height, 0));
  if (bitmap.IsEmpty() || bitmap.Pixels.size() < pixels || headers + pixels * 4 > uint64_t(INT32_MAX))
    return {};
  const uint32_t imageSize = uint32_t(pixels * 4);
  QByteArray data;
  data.reserve(qsizetype(headers + imageSize));
  // Writes the low `bytes` bytes, lowest first, whatever the machine's byte order: put(54, 4)
  // appends 36 00 00 00 in hex, and the pixel 0x80112233 becomes 33 22 11 80, that is B, G, R, A.
  const auto put = [&data](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      data.append(char((value >> (8 * i)) & 0xFF));
  };
  data.append("BM", 2);
  put(headers + imageSize, 4);
  put(0, 4);
  put(headers, 4);
  // The info header starts with its own size. The height is written positive, which tells readers
  // that the bottom row comes first; the pixel loop has to keep to that.
  put(40, 4);
  put(uint32_t(bitmap.Width), 4);
  put(uint32_t(bitmap.Height), 4);
  put(1, 2);
  put(32, 2);
  put(0, 4); // BI_RGB
  put(imageSize, 4);
  put(2835, 4); // 72 dots per inch
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  // Rows of four-byte pixels already end on a four-byte boundary, so no padding follows them.
  for (int32_t y = bitmap.Height - 1; y >= 0; --y)
    for (int32_t x = 0; x < bitmap.Width; ++x)
      put(bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)], 4);
  return data;
}

// JPEG has no alpha channel, so transparency does not survive this encoding.
QByteArray TPreviewImaging::EncodeJpeg(const TPresetPreviewBitmap& bitmap, int quality) {
  return Encode(bitmap, "jpeg", quality);
}

namespace {

// The format of a preview picture by its first bytes, as Qt's own readers of the three tell
// them; empty for any other data. Naming it spares the reader asking every image plug-in.
QByteArray PreviewFormat(const QByteArray& data) {
  if (data.startsWith("\x89PNG\r\n\x1a\n"))
    return QByteArrayLiteral("png");
  if (data.startsWith("\xff\xd8"))
    return QByteArrayLiteral("jpeg");
  if (data.startsWith("BM"))
    return QByteArrayLiteral("bmp");
  return {};
}

} // namespace

TPresetPreviewBitmap TPreviewImaging::Decode(const QByteArray& data) {
  const QByteArray format = PreviewFormat(data);
  if (format.isEmpty())
    return {};
  // QBuffer takes a pointer to a non-const array; this copy shares the data and costs no duplicate
  // of it.
  QByteArray bytes = data;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  // Bounds the memory a decoded picture may take, so a small file declaring huge dimensions fails
  // to read. Like damaged data, that gives a null image and so an empty bitmap.
  reader.setAllocationLimit(DecodeLimitMiB);
  return ImageToPreview(reader.read());
}

// Scales the picture up or down to the largest size of the same proportions within `size` and
// centres it on the fill colour. A 200 by 100 picture fitted to 100 by 100 becomes 100 by 50,
// placed at 0, 25. Transparent parts of the picture show the fill.
TPresetPreviewBitmap TPreviewImaging::Fit(const TPresetPreviewBitmap& bitmap, QSize size, uint32_t fill) {
  if (size.isEmpty() || bitmap.IsEmpty() || (bitmap.Width == size.width() && bitmap.Height == size.height()))
    return bitmap;
  QImage target = Filled(size, fill);
  const QImage source = PreviewToImage(bitmap);
  if (target.isNull() || source.isNull())
    return bitmap;
  const QSize fitted = source.size().scaled(size, Qt::KeepAspectRatio);
  const QRect place((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted.width(),
                    fitted.height());
  {
    // The inner block ends the painter before the image is read back.
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, source);
  }
  return ImageToPreview(target);
}

// Draws a crossed box four pixels inside the edges. For 100 by 60, right is 96 and bottom 56; the
// rectangle is given as 92 by 52 and its stroke then runs from 4 to 96 and from 4 to 56, where the
// diagonals end too.
TPresetPreviewBitmap TPreviewImaging::Placeholder(QSize size, uint32_t color, uint32_t fill) {
  QImage image = Filled(size, fill);
  if (image.isNull())
    return {};
  {
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(color));
    const int right = size.width() - 4, bottom = size.height() - 4;
    // A stroked rectangle covers its size plus the pen's width.
    painter.drawRect(QRect(4, 4, right - 4, bottom - 4));
    painter.drawLine(4, 4, right, bottom);
    painter.drawLine(right, 4, 4, bottom);
  }
  return ImageToPreview(image);
}

// Blends `over` onto the base with its top left corner at x, y. What falls outside is clipped, so
// the base keeps its size; if either bitmap is empty the base stays untouched.
void TPreviewImaging::Draw(TPresetPreviewBitmap& base, const TPresetPreviewBitmap& over, int32_t x, int32_t y) {
  QImage target = PreviewToImage(base);
  const QImage source = PreviewToImage(over);
  if (target.isNull() || source.isNull())
    return;
  {
    QPainter painter(&target);
    painter.drawImage(QPoint(x, y), source);
  }
  base = ImageToPreview(target);
}

void RegisterPreviewImagingTypes() { TTypesRegistry::Add<IPreviewImaging, TPreviewImaging>().AsSingleton(); }
