// Shortcut-set files: the exact bytes the writer makes, and every damaged file read without a
// crash, a record too many or a reservation sized by the file's count.

#include "core/Core.MemoryStream.h"
#include "core/Velmira.KeyboardShortcuts.VKSReader.h"
#include "core/Velmira.KeyboardShortcuts.VKSWriter.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// Gives back the file image the writer makes. The writer answers false for an empty list, so
// calling this without records fails the test.
QByteArray Written(const std::vector<TKeyboardShortcut>& records) {
  TMemoryStream stream;
  EXPECT_TRUE(TKeyboardShortcutsVKSWriter(&stream).WriteFile(records));
  QByteArray bytes(int(stream.Size()), '\0');
  // Writing leaves the position at the end, so the stream has to be rewound before its bytes can
  // be read.
  stream.SetPosition(0);
  stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// Ok and the number of items are kept apart because a file can read successfully and still hold
// fewer records than its header counts.
struct TReadResult {
  bool Ok;
  std::vector<TKeyboardShortcut> Items;
};

TReadResult Read(const QByteArray& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.constData(), bytes.size());
  stream.SetPosition(0);
  TKeyboardShortcutsVKSReader reader(&stream);
  const bool ok = reader.ReadFile();
  return {ok, reader.Items()};
}

// Builds the 8 header bytes: three of magic, one of version, four of count. The count is copied in
// the machine's byte order, which matches the file on little-endian machines. It need not agree
// with the records that follow.
QByteArray Header(int32_t count, char version = 6, const char* magic = "VKS") {
  QByteArray bytes(magic, 3);
  bytes.append(version);
  bytes.append(reinterpret_cast<const char*>(&count), 4);
  return bytes;
}

// Builds the 7 bytes of a record: four of id, one of kind, two of value. The fields are appended
// one by one, so no struct padding gets in, and the kind is a plain byte so that invalid kinds can
// be made too.
QByteArray Record(uint32_t id, uint8_t kind, uint16_t value) {
  QByteArray bytes;
  bytes.append(reinterpret_cast<const char*>(&id), 4);
  bytes.append(char(kind));
  bytes.append(reinterpret_cast<const char*>(&value), 2);
  return bytes;
}

} // namespace

TEST(VKSFile, TwoRecordsWriteTheirExactBytesAndReadBack) {
  const std::vector<TKeyboardShortcut> records{{1, TKeyboardShortcutKind::Menu, 0x4053},
                                               {2, TKeyboardShortcutKind::Tool, 0x0042}};
  const QByteArray bytes = Written(records);
  // The first four bytes are "VKS" and version 6, the next four the count 2. Each record then
  // takes 7 bytes with the low byte first: id 1, kind 0, and 0x4053 as 53 40.
  EXPECT_EQ(bytes.toHex(' ').toUpper(), QByteArray("56 4B 53 06 02 00 00 00 01 00 00 00 00 53 40 02 00 00 00 01 42 00"));
  const TReadResult read = Read(bytes);
  EXPECT_TRUE(read.Ok);
  EXPECT_EQ(read.Items, records);
}

TEST(VKSFile, WritesNothingWithoutRecordsOrStream) {
  TMemoryStream stream;
  EXPECT_FALSE(TKeyboardShortcutsVKSWriter(&stream).WriteFile({}));
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_FALSE(TKeyboardShortcutsVKSWriter(nullptr).WriteFile({{1, TKeyboardShortcutKind::Menu, 1}}));
  EXPECT_FALSE(TKeyboardShortcutsVKSReader(nullptr).ReadFile());
}

TEST(VKSFile, KeepsFileOrderDuplicatesAndValueZero) {
  const std::vector<TKeyboardShortcut> records{{7, TKeyboardShortcutKind::Custom, 0},
                                               {7, TKeyboardShortcutKind::Custom, 0x58},
                                               {9, TKeyboardShortcutKind::Menu, 0x4000}};
  const TReadResult read = Read(Written(records));
  EXPECT_TRUE(read.Ok);
  EXPECT_EQ(read.Items, records);
}

TEST(VKSFile, DamagedFilesReadWhatTheyHoldAndNoMore) {
  const QByteArray one = Record(1, 0, 0x4053);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    bool Ok;
    std::size_t Records;
  };
  // Reading succeeds once at least one valid record was found. A record of unknown kind still uses
  // up its 7 bytes and its place in the count: of three records with a bad one in the middle, the
  // first and third remain.
  const TCase cases[] = {
      {"empty", QByteArray(), false, 0},
      {"7 bytes", Header(1).left(7), false, 0},
      {"8 bytes, count 0", Header(0), false, 0},
      {"9 bytes", Header(1) + '\1', false, 0},
      {"VKT", Header(1, 6, "VKT") + one, false, 0},
      {"version 5", Header(1, 5) + one, false, 0},
      {"version 7", Header(1, 7) + one, false, 0},
      {"count -1", Header(-1) + one, false, 0},
      {"count 0x7FFFFFFF", Header(0x7FFFFFFF) + one + one, true, 2},
      {"1.5 records", Header(2) + one + one.left(3), true, 1},
      {"kind 0xFF skipped", Header(3) + one + Record(2, 0xFF, 0x42) + Record(3, 2, 0x58), true, 2},
      {"only a bad kind", Header(1) + Record(2, 3, 0x42), false, 0},
      {"fewer records than counted", Header(5) + one, true, 1},
      {"more records than counted", Header(1) + one + one, true, 1},
  };
  for (const TCase& c : cases) {
    const TReadResult read = Read(c.Bytes);
    EXPECT_EQ(read.Ok, c.Ok) << c.Name;
    EXPECT_EQ(read.Items.size(), c.Records) << c.Name;
  }
}

TEST(VKSFile, TenMegabytesOfRecordsReadInFull) {
  // 10485760 / 7 rounds down to 1497965 records, which take 10485755 bytes after the header.
  constexpr int32_t count = 10 * 1024 * 1024 / 7;
  QByteArray bytes = Header(count);
  const QByteArray one = Record(5, 1, 0x42);
  bytes.reserve(8 + count * 7);
  for (int32_t i = 0; i < count; ++i)
    bytes.append(one);
  const TReadResult read = Read(bytes);
  EXPECT_TRUE(read.Ok);
  ASSERT_EQ(read.Items.size(), std::size_t(count));
  EXPECT_EQ(read.Items.back(), (TKeyboardShortcut{5, TKeyboardShortcutKind::Tool, 0x42}));
}
