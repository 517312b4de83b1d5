/*
 * Decodes the length-prefixed strings of font tables, checking the whole length against the window
 * first.
 */
#include "document/fonts/Core.FontEngine.Native.StreamHelper.h"

EFontFormatError::EFontFormatError() : EVelmiraError("Damaged font data") {}

QString TFontReader::ReadUnicodeBE(int64_t byteLength) {
  if (byteLength < 0)
    throw EFontFormatError();
  // An odd last byte is neither read nor skipped: 5 bytes give 2 units and move the position by 4.
  const int64_t units = byteLength / 2;
  Require(units * 2);
  QString text;
  text.reserve(qsizetype(units));
  for (int64_t i = 0; i < units; ++i) {
    const char16_t unit = char16_t(FData[FPos + 2 * i] << 8 | FData[FPos + 2 * i + 1]);
    if (unit == 0)
      break;
    text.append(QChar(unit));
  }
  // Moves past the full text even when a zero unit ended it early.
  FPos += units * 2;
  return text;
}

QString TFontReader::ReadString8(int64_t byteLength) {
  if (byteLength < 0)
    throw EFontFormatError();
  Require(byteLength);
  QString text = QString::fromUtf8(reinterpret_cast<const char*>(FData + FPos), qsizetype(byteLength));
  FPos += byteLength;
  const qsizetype zero = text.indexOf(QChar(0));
  if (zero >= 0)
    text.truncate(zero);
  return text;
}
