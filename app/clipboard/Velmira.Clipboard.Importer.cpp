/*
 * Reads one offer from the system clipboard and converts it to the program's clipboard data, with
 * text taking precedence over an image. Encoded bytes are decoded first and then join the path of
 * ready images, which checks the size, converts to ARGB32 and copies the pixels row by row. Null
 * stands for nothing usable at each stage.
 */
#include "app/clipboard/Velmira.Clipboard.Importer.h"

#include "core/Core.Logging.h"
#include "engine/ZTK.BitmapHelper.h"

#include <QBuffer>
#include <QImageReader>

#include <vector>

namespace {

using TImporterLog = TLog<TClipboardImporter>;

void WarnUnsupported() { TImporterLog::Warning("Unsupported clipboard image format"); }

} // namespace

TClipboardImporter::TClipboardImporter(ISystemClipboard& system, std::shared_ptr<ICheck> check)
    : FSystem(system), FCheck(std::move(check)) {}

std::shared_ptr<IClipboardData> TClipboardImporter::GetDataFromOSClipboard() {
  const TSystemClipboardOffer offer = FSystem.Read();
  if (offer.HasText) {
    TImporterLog::Info("Importing text from OS clipboard");
    return ImportText(offer.Text);
  }
  if (offer.ImageBytes.isEmpty() && offer.Image.isNull())
    return nullptr;
  TImporterLog::Info("Importing image from OS clipboard");
  // Encoded bytes win over a ready image, as they allow the size to be checked before decoding.
  return offer.ImageBytes.isEmpty() ? ImportImage(offer.Image) : ImportImage(offer.ImageBytes);
}

std::shared_ptr<IClipboardData> TClipboardImporter::ImportText(const QString& text) {
  QString plain = text;
  // NULs go before the empty test, so that text made only of them counts as empty.
  plain.remove(QChar(0));
  if (plain.isEmpty())
    return nullptr;
  // CR LF must be replaced before the single CR: "a\r\nb" gives two lines, whereas the other order
  // would make "a\n\nb" and add an empty one.
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto data = std::make_shared<TClipboardTextData>();
  // Empty parts are kept, so "a\n" becomes the two lines "a" and "".
  data->Lines = plain.split(QLatin1Char('\n'));
  return data;
}

bool TClipboardImporter::IsSizeOk(int32_t width, int32_t height) {
  // In 64 bits: the product of two large sides must not wrap into an acceptable figure.
  if (FCheck->IsSizeOk(width, height) &&
      FCheck->IsMemoryOk(TCheckMemory::Virtual, int64_t(width) * int64_t(height) * 4))
    return true;
  TImporterLog::Warning("Max clipboard image size exceeded");
  return false;
}

std::shared_ptr<IClipboardData> TClipboardImporter::ImportImage(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The reader keeps to its allocation limit; the size it announces is checked before any
  // pixel is decoded.
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  // Some formats do not announce a size; such an image is checked after decoding, in the overload
  // for QImage.
  if (size.isValid() && !IsSizeOk(size.width(), size.height()))
    return nullptr;
  const QImage image = reader.read();
  if (image.isNull()) {
    WarnUnsupported();
    return nullptr;
  }
  return ImportImage(image);
}

std::shared_ptr<IClipboardData> TClipboardImporter::ImportImage(const QImage& image) {
  if (image.isNull() || image.format() == QImage::Format_Invalid) {
    WarnUnsupported();
    return nullptr;
  }
  if (!IsSizeOk(image.width(), image.height()))
    return nullptr;
  // ARGB32 gives each row the 32-bit QRgb layout the cast below depends on, and turns
  // premultiplied colors into straight ones.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  if (argb.isNull()) {
    WarnUnsupported();
    return nullptr;
  }
  auto data = std::make_shared<TClipboardBitmapData>();
  const int32_t width = argb.width();
  const int32_t height = argb.height();
  data->Pixel->SetSize(width, height, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper helper(*data->Pixel);
  std::vector<uint8_t> row(std::size_t(width) * 4);
  for (int32_t y = 0; y < height; ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int32_t x = 0; x < width; ++x) {
      // Opaque, as the system clipboard's alpha is not to be trusted.
      uint8_t* pixel = &row[std::size_t(x) * 4];
      // The channels are stored as B, G, R, A: an orange of red 255, green 128, blue 0 becomes 0,
      // 128, 255, 255.
      pixel[0] = uint8_t(qBlue(source[x]));
      pixel[1] = uint8_t(qGreen(source[x]));
      pixel[2] = uint8_t(qRed(source[x]));
      pixel[3] = 255;
    }
    helper.WriteHorzLine(0, y, width, row.data());
  }
  data->Location = {0, 0, width, height};
  data->BoxWidth = width;
  data->BoxHeight = height;
  return data;
}
