/*
 * Decodes a text cursor into an image in one forward pass, moving an offset past each row and its
 * line end.
 */
#include "ui/controls/OVT.FMX.CursorArt.h"

#include "core/base/Core.Exception.h"

QImage ReadCursorArt(const QByteArray& data) {
  QImage image(CursorArtSize, CursorArtSize, QImage::Format_ARGB32);
  qsizetype at = 0;
  for (int y = 0; y < CursorArtSize; ++y) {
    // Keeps data[at + x] within the data. A short line with enough text after it passes this test
    // and is refused at its line break as an unknown character.
    if (data.size() - at < CursorArtSize) {
      throw EVelmiraError(QStringLiteral("Cursor image: line %1 is missing or short").arg(y + 1));
    }
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < CursorArtSize; ++x) {
      switch (data[at + x]) {
      case '.': row[x] = 0x00000000; break;
      case 'X': row[x] = 0xFF000000; break;
      case 'o': row[x] = 0xFFFFFFFF; break;
      default: throw EVelmiraError(QStringLiteral("Cursor image: unknown character in line %1").arg(y + 1));
      }
    }
    at += CursorArtSize;
    if (at < data.size() && data[at] == '\r') {
      ++at;
    }
    if (at < data.size() && data[at] == '\n') {
      ++at;
    } else if (at < data.size()) {
      throw EVelmiraError(QStringLiteral("Cursor image: line %1 is too long").arg(y + 1));
    }
  }
  // The last row's line end is already consumed, so even one extra blank line is refused.
  if (at != data.size()) {
    throw EVelmiraError(QStringLiteral("Cursor image: more than %1 lines").arg(CursorArtSize));
  }
  return image;
}
