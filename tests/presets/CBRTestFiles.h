/*
 * Builds captured-brush files in memory from field values and moves such bytes to and from disk.
 * TestCBRFile joins the header with each entry's bytes, and the two parts can also be called alone
 * to pair a count with entries that do not match it. Version 50 is the default throughout; a
 * caller who joins parts by hand must give both the same version.
 */
#pragma once
// A writer of captured-brush files for the tests, independent of the program's: any version,
// any field values, so that damaged files can be made on purpose.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <utility>
#include <vector>

inline const QUuid BrushA{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};
inline const QUuid BrushB{QStringLiteral("{66666666-7777-8888-9999-AAAAAAAAAAAA}")};

// Grey pixels counting up from first.
inline TPaintCoreBuffer Tip(int32_t width, int32_t height, uint8_t first = 1,
                            TZTKColorFormat format = TZTKColorFormat::Gray8) {
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(width, height, format);
  // Values wrap at 256: with first 1, element 254 holds 255 and element 255 holds 0.
  for (size_t i = 0; i < buffer.Size(); ++i)
    buffer.Data()[i] = uint8_t(first + i);
  return buffer;
}

// Height comes before width in the constructor, so {2, 3, 1, ...} is three pixels wide and two
// high.
struct TTestCBREntry {
  TTestCBREntry(int32_t height, int32_t width, uint8_t bpp, QUuid id, uint32_t oldId, QString name,
                QByteArray pixels = {})
      : Height(height), Width(width), Bpp(bpp), ID(id), OldId(oldId), Name(std::move(name)), Pixels(std::move(pixels)) {}

  int32_t Height = 2;
  int32_t Width = 3;
  uint8_t Bpp = 1;
  QUuid ID;
  uint32_t OldId = 0;  // version 40
  QString Name;
  // Width x Height bytes when empty: 1, 2, 3 ...
  QByteArray Pixels;
};

inline void AppendLittle(QByteArray& bytes, uint64_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.append(char(value >> (8 * i) & 0xFF));
}

inline QByteArray TestCBRHeader(int32_t count, uint8_t version = 50, const char* magic = "CBR") {
  QByteArray bytes(magic, 3);
  bytes.append(char(version));
  AppendLittle(bytes, uint32_t(count), 4);
  return bytes;
}

inline QByteArray TestCBRPixels(const TTestCBREntry& entry) {
  // Given pixels are written as they are, whatever their length, so an entry can hold fewer bytes
  // than its sides announce.
  if (!entry.Pixels.isEmpty())
    return entry.Pixels;
  QByteArray pixels;
  // Multiplied in 64 bits so that huge sides do not overflow; the loop stops at 1 MiB to keep such
  // entries small. A depth of 0 counts as 1, and a product below zero gives no bytes.
  const int64_t count = int64_t(entry.Width) * entry.Height * (entry.Bpp ? entry.Bpp : 1);
  for (int64_t i = 0; i < count && i < (1 << 20); ++i)
    pixels.append(char((i + 1) & 0xFF));
  return pixels;
}

inline QByteArray TestCBREntryBytes(const TTestCBREntry& entry, uint8_t version = 50) {
  QByteArray bytes;
  AppendLittle(bytes, uint32_t(entry.Height), 4);
  AppendLittle(bytes, uint32_t(entry.Width), 4);
  // The head depends on the version: 4 + 4 + 4 = 12 bytes for version 40, 4 + 4 + 1 + 16 = 25 for
  // version 50, and only the two sides for others. Bpp still sets the number of pixel bytes when
  // it is not written.
  if (version == 40)
    AppendLittle(bytes, entry.OldId, 4);
  if (version == 50) {
    bytes.append(char(entry.Bpp));
    AppendLittle(bytes, entry.ID.data1, 4);
    AppendLittle(bytes, entry.ID.data2, 2);
    AppendLittle(bytes, entry.ID.data3, 2);
    bytes.append(reinterpret_cast<const char*>(entry.ID.data4), 8);
  }
  // A fixed field of 255 little-endian UTF-16 units, padded with zeros. Longer names are cut, and
  // a name of 255 units or more leaves no terminating zero.
  QByteArray name(510, '\0');
  for (qsizetype i = 0; i < entry.Name.size() && i < 255; ++i) {
    name[2 * i] = char(entry.Name.at(i).unicode() & 0xFF);
    name[2 * i + 1] = char(entry.Name.at(i).unicode() >> 8);
  }
  bytes.append(name);
  bytes.append(TestCBRPixels(entry));
  return bytes;
}

inline QByteArray TestCBRFile(const std::vector<TTestCBREntry>& entries, uint8_t version = 50) {
  QByteArray bytes = TestCBRHeader(int32_t(entries.size()), version);
  for (const TTestCBREntry& entry : entries)
    bytes.append(TestCBREntryBytes(entry, version));
  return bytes;
}

inline QByteArray ReadTestFile(const QString& fileName) {
  QFile file(fileName);
  // A file that cannot be opened gives the same empty array as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteTestFile(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
