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

// Sound and damaged files for the reader: how many brushes each gives, or that it is refused.
struct TFixture {
  const char* What;
  QByteArray Bytes;
  int Kept;  // -1: refused with the program's error
};

inline std::vector<TFixture> Fixtures() {
  const TTip tip = RawTip(4, 4, [](int x, int y) { return x * 40 + y; });
  const QByteArray good = Sampled(1, 25, tip);
  TTip cut = tip;
  cut.Data.chop(3);
  TTip wide{0, 0, 1, 4, QByteArray("\x7F\x01\x02", 3), 1, {3}};
  return {
      {"seed version 1", Version12(1, {good, Other(1, 14, 14), Sampled(1, 40, PackedTip(tip))}), 2},
      {"seed version 2", Version12(2, {Sampled(2, 25, tip, QStringLiteral("Soft")), Other(1, 20, 20), Other(9, 4, 4),
                                       Sampled(2, 25, PackedTip(tip), QStringLiteral("  "))}), 2},
      {"seed version 6.1", Version6(1, {Version6Brush(1, tip), Version6Brush(1, PackedTip(tip), "x")}), 2},
      {"seed version 6.2", Version6(2, {Version6Brush(2, PackedTip(tip)), Version6Brush(2, tip, "yz")}), 2},
      {"broken count larger than the file", Version12(1, {good, good}, 500), 2},
      {"broken negative count", Version12(1, {good}, -1), 0},
      {"broken name of 2 to the 31 characters", Version12(2, {Sampled(2, 25, tip, QStringLiteral("x"), INT32_MAX)}), -1},
      {"broken name of -2 to the 31 characters", Version12(2, {Sampled(2, 25, tip, QStringLiteral("x"), INT32_MIN)}), -1},
      {"broken packed run past the tip", Version12(1, {Sampled(1, 25, wide)}), 1},
      {"broken bounds of plus and minus 2 to the 31", Version12(1, {good, Sampled(1, 25, {INT32_MIN, 0, INT32_MAX, 2, {}, 0, {}})}), 1},
      {"broken negative brush size", Version12(1, {Other(1, -1, 14), good}), -1},
      {"broken brush size beyond the file", Version12(2, {Sampled(2, 25, tip, QStringLiteral("x")), Other(5, 1 << 30, 0)}), 1},
      {"broken cut tip", Version12(1, {good, Sampled(1, 25, cut)}), 1},
      {"broken version 6 length of 0", Version6(1, {Version6Brush(1, tip, "k", 0), Version6Brush(1, tip)}), 0},
      {"broken version 6 length of -1", Version6(2, {Version6Brush(2, tip), Version6Brush(2, tip, "k", -1)}), 1},
      {"broken version 6 length beyond the file", Version6(2, {Version6Brush(2, tip), Version6Brush(2, tip, "k", INT32_MAX)}), 2},
      {"broken version 6 section beyond the file", Version6(1, {Version6Brush(1, tip)}, INT32_MAX), 1},
      {"broken version 6 subversion of 3", Version6(3, {Version6Brush(1, tip)}), 0},
      {"broken version 6 key beyond the file", Version6(1, {Int32(8) + QByteArray("\xFF\xFF\xFF\x7F", 4)}), -1},
      {"broken only a version", Int16(2), -1},
  };
}

// The fixture's corpus file name.
inline QString FixtureFileName(const TFixture& fixture) {
  return QString::fromLatin1(fixture.What).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".abr");
}

}  // namespace ABRWriter
