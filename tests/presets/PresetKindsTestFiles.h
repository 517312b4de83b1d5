/*
 * Composes paper, image stamp and gradient files from an eight-byte header and entries, with the
 * integer writer and header of the captured-brush tests underneath. Small helpers write the fields
 * the kinds share, one function per kind lays out an entry, and the Broken functions join entries
 * into files paired with the number a reader should list. Most fields are written as given,
 * without checks, and the field order in each entry function is the file layout itself.
 */
#pragma once
// Writers of paper, image stamp and gradient files for the tests, independent of the
// program's: any field values, so that damaged files can be made on purpose; and the damaged
// files every reader must survive, which the fuzz targets' corpora hold as well.

#include "tests/presets/CBRTestFiles.h"

#include <cstring>

// The first three parts are little-endian and the last eight bytes keep their order:
// {00112233-4455-6677-8899-AABBCCDDEEFF} becomes 33 22 11 00 55 44 77 66 88 99 AA and so on.
inline void AppendGuid(QByteArray& bytes, const QUuid& id) {
  AppendLittle(bytes, id.data1, 4);
  AppendLittle(bytes, id.data2, 2);
  AppendLittle(bytes, id.data3, 2);
  bytes.append(reinterpret_cast<const char*>(id.data4), 8);
}

inline void AppendFloat(QByteArray& bytes, float value) {
  // Copies the bit pattern, so a NaN reaches the file too; 1.0f is 0x3F800000 and is written 00 00
  // 80 3F.
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  AppendLittle(bytes, bits, 4);
}

inline QByteArray TestNameField(const QString& name) {
  // The same 255-unit field that TestCBREntryBytes writes: "A" becomes 41 00 and 508 zeros.
  QByteArray field(510, '\0');
  for (qsizetype i = 0; i < name.size() && i < 255; ++i) {
    field[2 * i] = char(name.at(i).unicode() & 0xFF);
    field[2 * i + 1] = char(name.at(i).unicode() >> 8);
  }
  return field;
}

inline QByteArray TestHeader(const char* magic, uint8_t version, int32_t count) {
  // The magic must have at least three characters, as exactly three bytes are taken from it. Note
  // that count and version change places in this call.
  return TestCBRHeader(count, version, magic);
}

inline QByteArray CountingBytes(int64_t count, uint8_t first = 1) {
  QByteArray bytes;
  // There is no upper limit here, unlike in TestCBRPixels, so huge sides would really allocate
  // their pixels. A count of zero or less gives an empty array.
  for (int64_t i = 0; i < count; ++i)
    bytes.append(char((first + i) & 0xFF));
  return bytes;
}

// A version 50 paper entry.
inline QByteArray TestPAPEntry(int32_t width, int32_t height, const QUuid& id, const QString& name, float scale = 1.0f,
                               uint8_t invert = 0, int16_t contrast = 0, int16_t brightness = 0) {
  // The head takes 4 + 4 + 1 + 16 + 4 + 1 + 2 + 2 = 34 bytes and the name 510, so a 3 x 2 paper is
  // 544 + 6 = 550 bytes long. The width is the first parameter, but the height is written first.
  QByteArray bytes;
  AppendLittle(bytes, uint32_t(height), 4);
  AppendLittle(bytes, uint32_t(width), 4);
  bytes.append(char(1));
  AppendGuid(bytes, id);
  AppendFloat(bytes, scale);
  bytes.append(char(invert));
  AppendLittle(bytes, uint16_t(contrast), 2);
  AppendLittle(bytes, uint16_t(brightness), 2);
  bytes.append(TestNameField(name));
  // Each side is raised to 0 by itself, since two negative sides would otherwise multiply to a
  // positive count: -2 and -3 give 0 bytes, not 6.
  bytes.append(CountingBytes(int64_t(std::max(width, 0)) * std::max(height, 0)));
  return bytes;
}

// A version 40 image stamp entry (the name first).
inline QByteArray TestIMSEntry(int32_t width, int32_t height, int32_t segmentWidth, int32_t segmentHeight,
                               int32_t segmentCount, const QUuid& id, const QString& name) {
  QByteArray bytes = TestNameField(name);
  AppendGuid(bytes, id);
  AppendLittle(bytes, uint32_t(height), 4);
  AppendLittle(bytes, uint32_t(width), 4);
  bytes.append(char(3));
  AppendLittle(bytes, uint32_t(segmentHeight), 4);
  AppendLittle(bytes, uint32_t(segmentWidth), 4);
  AppendLittle(bytes, uint32_t(segmentCount), 4);
  // Four bytes per pixel, and the segment fields play no part: an entry with impossible segments
  // still has the length its sides call for, so the entry after it starts where a reader expects
  // it.
  bytes.append(CountingBytes(int64_t(std::max(width, 0)) * std::max(height, 0) * 4));
  return bytes;
}

// An aggregate filled by position, so the order of the fields matters to BrokenGRDFiles. The
// defaults make one segment that covers 0 to 1 with its middle at 0.5.
struct TTestGRDSegment {
  uint8_t Style = 0;
  float Left = 0, Middle = 0.5f, Right = 1;
  float LeftColor[4] = {0, 0, 0, 1};
  float RightColor[4] = {1, 1, 1, 1};
};

inline QByteArray TestGRDSegmentBytes(const TTestGRDSegment& segment) {
  QByteArray bytes;
  bytes.append(char(segment.Style));
  AppendFloat(bytes, segment.Left);
  AppendFloat(bytes, segment.Middle);
  AppendFloat(bytes, segment.Right);
  for (float value : segment.LeftColor)
    AppendFloat(bytes, value);
  for (float value : segment.RightColor)
    AppendFloat(bytes, value);
  // One style byte and eleven floats: 1 + 11 * 4 = 45 bytes.
  return bytes;
}

// A version 50 gradient entry; count is the head's number of segments, which may differ from
// the segments written.
inline QByteArray TestGRDEntry(uint8_t typ, int16_t angle, uint8_t blend, int32_t count, const QUuid& id,
                               const QString& name, const std::vector<TTestGRDSegment>& segments) {
  QByteArray bytes;
  bytes.append(char(typ));
  AppendLittle(bytes, uint16_t(angle), 2);
  bytes.append(char(blend));
  AppendLittle(bytes, uint32_t(count), 4);
  AppendGuid(bytes, id);
  bytes.append(TestNameField(name));
  // A block of fixed length that is written whatever the segment count. With it the part before
  // the segments is 24 + 510 + 1728 = 2262 bytes.
  bytes.append(CountingBytes(1728));
  for (const TTestGRDSegment& segment : segments)
    bytes.append(TestGRDSegmentBytes(segment));
  return bytes;
}

struct TBrokenPresetFile {
  const char* Name;
  QByteArray Bytes;
  // The entries a reader lists.
  int Listed;
};

inline std::vector<TBrokenPresetFile> BrokenPAPFiles() {
  const QUuid a{QStringLiteral("{0A0A0A0A-0000-0000-0000-000000000001}")};
  const QUuid b{QStringLiteral("{0B0B0B0B-0000-0000-0000-000000000002}")};
  const QByteArray first = TestPAPEntry(3, 2, a, QStringLiteral("first"));
  const QByteArray whole = TestHeader("PA2", 50, 2) + first + TestPAPEntry(2, 2, b, QStringLiteral("second"));
  // The first entry is 550 bytes long. The cut at 8 + 20 falls inside its GUID, and the one 100
  // bytes into the second entry falls inside the name, which begins at 34. A NaN scale does not
  // cost the entry its place in the list.
  return {
      {"scale-nan", TestHeader("PA2", 50, 1) + TestPAPEntry(3, 2, a, QStringLiteral("nan"), std::nanf("")), 1},
      {"cut-in-first-head", whole.left(8 + 20), 0},
      {"cut-in-first-pixels", whole.left(8 + int(first.size()) - 1), 0},
      {"cut-in-second-name", whole.left(8 + int(first.size()) + 100), 1},
      {"count-minus-one", TestHeader("PA2", 50, -1) + first, 0},
  };
}

inline std::vector<TBrokenPresetFile> BrokenIMSFiles() {
  const QUuid a{QStringLiteral("{0A0A0A0A-0000-0000-0000-000000000001}")};
  const QUuid b{QStringLiteral("{0B0B0B0B-0000-0000-0000-000000000002}")};
  const QUuid c{QStringLiteral("{0C0C0C0C-0000-0000-0000-000000000003}")};
  // Two segments of 2 x 2 fill this 4 x 2 stamp. In the first four files it follows the bad entry,
  // so a count of 1 requires the reader to step over the bad one and go on.
  const QByteArray good = TestIMSEntry(4, 2, 2, 2, 2, c, QStringLiteral("good"));
  return {
      {"size-0x0", TestHeader("IMS", 40, 2) + TestIMSEntry(0, 0, 0, 0, 0, a, QStringLiteral("empty")) + good, 1},
      {"segment-count-0", TestHeader("IMS", 40, 2) + TestIMSEntry(4, 2, 2, 2, 0, a, QStringLiteral("none")) + good, 1},
      {"segment-beyond-stamp",
       TestHeader("IMS", 40, 2) + TestIMSEntry(4, 2, 8, 2, 1, b, QStringLiteral("wide")) + good, 1},
      {"negative-segment",
       TestHeader("IMS", 40, 2) + TestIMSEntry(4, 2, -2, 2, 1, b, QStringLiteral("negative")) + good, 1},
      {"cut-in-pixels", (TestHeader("IMS", 40, 2) + good + good).chopped(1), 1},
  };
}

inline std::vector<TBrokenPresetFile> BrokenGRDFiles() {
  const QUuid a{QStringLiteral("{0A0A0A0A-0000-0000-0000-000000000001}")};
  const QUuid b{QStringLiteral("{0B0B0B0B-0000-0000-0000-000000000002}")};
  // {{}} is a list with one default segment, which matches the count of 1, while {} below is an
  // empty list. The good entry goes first here, because a negative segment count gives no length
  // by which to find a following entry.
  const QByteArray good = TestGRDEntry(0, 0, 2, 1, b, QStringLiteral("good"), {{}});
  // Chopping 10 bytes leaves 35 of the 45 in the second entry's only segment. The type 9 and style
  // 7 in the last file are outside what a reader knows, yet the entry stays listed.
  return {
      {"segments-minus-one", TestHeader("GRD", 50, 2) + good + TestGRDEntry(0, 0, 2, -1, a, QStringLiteral("n"), {}), 1},
      {"segments-2-31", TestHeader("GRD", 50, 2) + good + TestGRDEntry(0, 0, 2, INT32_MIN, a, QStringLiteral("n"), {{}}),
       1},
      {"cut-in-segments", (TestHeader("GRD", 50, 2) + good + good).chopped(10), 1},
      {"unknown-enumerations",
       TestHeader("GRD", 50, 1) + TestGRDEntry(9, 0, 2, 1, a, QStringLiteral("odd"), {{7, 0, 0.5f, 1, {}, {}}}), 1},
  };
}
