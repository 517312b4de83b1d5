#pragma once
// Writes brush-set (".abr") files for tests, field by field and big-endian, as versions 1, 2
// and 6 lay them out; every count, size and length can be given wrong on purpose.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace ABRWriter {

inline QByteArray Int16(int64_t value) {
  const auto v = uint16_t(value);
  const char bytes[] = {char(v >> 8), char(v & 0xFF)};
  return QByteArray(bytes, 2);
}

inline QByteArray Int32(int64_t value) {
  const auto v = uint32_t(value);
  const char bytes[] = {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
  return QByteArray(bytes, 4);
}

// A tip's bounds, depth, compression and pixel data.
struct TTip {
  int64_t Top = 0;
  int64_t Left = 0;
  int64_t Bottom = 0;
  int64_t Right = 0;
  // Raw pixels (compression 0), or the PackBits block (any other compression).
  QByteArray Data;
  uint8_t Compression = 0;
  // With PackBits: one byte count per row.
  std::vector<int64_t> RowCounts;

  QByteArray Bytes() const {
    QByteArray bytes = Int32(Top) + Int32(Left) + Int32(Bottom) + Int32(Right) + Int16(8);
    bytes.append(char(Compression));
    for (int64_t count : RowCounts)
      bytes += Int16(count);
    return bytes + Data;
  }
};

// A raw tip of width × height pixels, the pixel at (x, y) being pixel(x, y).
template <class TPixel>
TTip RawTip(int32_t width, int32_t height, TPixel pixel) {
  TTip tip{0, 0, height, width, {}, 0, {}};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      tip.Data.append(char(pixel(x, y)));
  return tip;
}

// The same pixels PackBits-coded row by row, as literal runs of up to 128 bytes.
inline TTip PackedTip(const TTip& raw) {
  TTip tip = raw;
  tip.Compression = 1;
  tip.Data.clear();
  const int64_t width = raw.Right - raw.Left;
  for (int64_t y = 0; y < raw.Bottom - raw.Top; ++y) {
    QByteArray row;
    for (int64_t x = 0; x < width; x += 128) {
      const int64_t n = std::min<int64_t>(128, width - x);
      row.append(char(n - 1));
      row.append(raw.Data.mid(y * width + x, n));
    }
    tip.RowCounts.push_back(row.size());
    tip.Data += row;
  }
  return tip;
}

// A version 1 or 2 sampled brush; size defaults to the bytes that follow the size field.
inline QByteArray Sampled(int version, int64_t spacing, const TTip& tip, const QString& name = QString(),
                          std::optional<int64_t> nameCount = std::nullopt, std::optional<int64_t> size = std::nullopt) {
  QByteArray body = Int32(0) + Int16(spacing);
  if (version == 2) {
    body += Int32(nameCount.value_or(name.size()));
    for (QChar c : name)
      body += Int16(c.unicode());
  }
  body.append(char(1));  // antialiasing
  body += QByteArray(8, '\0');
  body += tip.Bytes();
  return Int16(2) + Int32(size.value_or(body.size())) + body;
}

// A computed brush (type 1) or one of another type, with size in its size field and bytes
// bytes of body behind it.
inline QByteArray Other(int type, int64_t size, int64_t bytes) {
  return Int16(type) + Int32(size) + QByteArray(qsizetype(bytes), char(0x55));
}

// A version 1 or 2 file; count defaults to the number of brushes.
inline QByteArray Version12(int version, const std::vector<QByteArray>& brushes, std::optional<int64_t> count = std::nullopt) {
  QByteArray bytes = Int16(version) + Int16(count.value_or(int64_t(brushes.size())));
  for (const QByteArray& brush : brushes)
    bytes += brush;
  return bytes;
}

// One brush of a version 6 sample section: a key text, the subversion's fields and the tip;
// length defaults to the bytes that follow it, unpadded (the file pads to 4).
inline QByteArray Version6Brush(int subversion, const TTip& tip, const QByteArray& key = "key-of-brush",
                                std::optional<int64_t> length = std::nullopt) {
  QByteArray body;
  for (int64_t n = key.size(); ; n >>= 7) {
    body.append(char((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
    if (n < 0x80)
      break;
  }
  body += key;
  body += QByteArray(subversion == 1 ? 10 : 264, char(0x33));
  body += tip.Bytes();
  QByteArray bytes = Int32(length.value_or(body.size())) + body;
  while ((bytes.size() - 4) % 4 != 0 && !length)
    bytes.append(char(0x77));
  return bytes;
}

// A version 6 file with the sample section first; sectionLength defaults to the section's bytes.
inline QByteArray Version6(int subversion, const std::vector<QByteArray>& brushes,
                           std::optional<int64_t> sectionLength = std::nullopt) {
  QByteArray section;
  for (const QByteArray& brush : brushes)
    section += brush;
  return Int16(6) + Int16(subversion) + QByteArray("8BIMsamp") + Int32(sectionLength.value_or(section.size())) + section;
}

inline bool Write(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace ABRWriter
