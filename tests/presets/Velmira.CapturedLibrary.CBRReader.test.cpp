/*
 * Builds CBR files as byte arrays, parses them from memory and compares the listing, the damage
 * state and the pixels with what went in. A version 50 file is an 8-byte header holding the entry
 * count, then for each entry a 535-byte head followed by its pixels, which is where the position
 * sums below come from. Most reads go through one helper that gathers a whole parse into a plain
 * struct, while the validity and corpus tests work with files on disk.
 */
#include "presets/Velmira.CapturedLibrary.CBRReader.h"

#include "core/Core.MemoryStream.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/presets/CBRBrokenFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {


struct TRead {
  bool Read = false;
  std::vector<TCapturedCBRItem> Items;
  TPresetFileDamage Damage = TPresetFileDamage::None;
};

// The stream and the reader are locals, so their results go into a struct that outlives both.
// Damage is kept apart from the return value because a file can be read with success and still be
// damaged.
TRead Read(const QByteArray& bytes) {
  TMemoryStream stream(bytes);
  TCapturedCBRReader reader(&stream);
  TRead result;
  result.Read = reader.ReadFile();
  result.Items = reader.Items();
  result.Damage = reader.Damage();
  return result;
}

TEST(CBRReader, RefusesShortForeignAndOlderFiles) {
  const QByteArray entry = TestCBREntryBytes({2, 3, 1, BrushA, 0, QStringLiteral("a")});
  struct TCase {
    const char* name;
    QByteArray bytes;
  };
  // A header that counts no entries is refused here, although IsValid accepts the same 8 bytes.
  // The versions on either side of 50 fail even with a complete entry behind the header.
  const TCase cases[] = {{"empty", QByteArray()},
                         {"a bare header", TestCBRHeader(0)},
                         {"seven bytes", TestCBRHeader(1).left(7)},
                         {"lower-case magic", TestCBRHeader(1, 50, "cbr") + entry},
                         {"version 40", TestCBRHeader(1, 40) + entry},
                         {"version 51", TestCBRHeader(1, 51) + entry}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Read(c.bytes).Read);
  }
  EXPECT_FALSE(TCapturedCBRReader(nullptr).ReadFile());
}

TEST(CBRReader, ListsLiveEntriesAtTheirPlacesAndSkipsDeletedOnes) {
  const TRead read = Read(TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("first  \t")},
                                       {1, 1, 1, QUuid(), 0, QString()},
                                       {4, 5, 1, BrushB, 0, QString(255, u'x')}}));
  ASSERT_TRUE(read.Read);
  EXPECT_EQ(read.Damage, TPresetFileDamage::None);
  ASSERT_EQ(read.Items.size(), 2u);
  EXPECT_EQ(read.Items[0].Caption, QStringLiteral("first"));
  // The position is that of the pixels, not of the head: 8 header bytes plus 535.
  EXPECT_EQ(read.Items[0].FilePos, 8u + 535u);
  EXPECT_EQ(read.Items[0].Width, 3);
  EXPECT_EQ(read.Items[0].Height, 2);
  EXPECT_EQ(read.Items[1].Caption, QString(255, u'x'));
  // A deleted entry still takes up room: 541 bytes for the first entry (535 + 6 pixels), 536 for
  // the deleted one (535 + 1), then this entry's own head, so its pixels start at 1620.
  EXPECT_EQ(read.Items[1].FilePos, 8u + 541u + 536u + 535u);
  EXPECT_EQ(read.Items[1].ID, BrushB);
}

TEST(CBRReader, DamagedFilesKeepTheEntriesReadCompletely) {
  for (const TBrokenCBRFile& file : BrokenCBRFiles()) {
    SCOPED_TRACE(file.Name);
    const TRead read = Read(file.Bytes);
    EXPECT_TRUE(read.Read);
    EXPECT_EQ(int(read.Items.size()), file.Listed);
    EXPECT_NE(read.Damage, TPresetFileDamage::None);
  }
}

TEST(CBRReader, ItemDataIsReadFromItsPositionAndZeroFilledWhenItCannotBe) {
  const QByteArray bytes = TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")}});
  const TRead read = Read(bytes);
  ASSERT_EQ(read.Items.size(), 1u);
  TMemoryStream stream(bytes);
  const TPaintCoreBuffer data = TCapturedCBRReader::ReadItemData(read.Items[0], stream);
  ASSERT_EQ(data.Format(), TZTKColorFormat::Gray8);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.Data()), 6).toHex(' '), QByteArray("01 02 03 04 05 06"));
  // One byte short leaves five of the six pixels. The buffer keeps its full size and is zero
  // throughout, with no partial pixels.
  TMemoryStream cut(bytes.left(bytes.size() - 1));
  const TPaintCoreBuffer zeros = TCapturedCBRReader::ReadItemData(read.Items[0], cut);
  ASSERT_EQ(zeros.Size(), 6u);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(zeros.Data()), 6), QByteArray(6, '\0'));
  EXPECT_TRUE(TCapturedCBRReader::ReadItemData(TCapturedCBRItem::Clear(), stream).IsEmpty());
}

TEST(CBRReader, IsValidAsksTheFileOnDiskForItsVersions) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.cbr"));
  EXPECT_FALSE(TCapturedCBRReader::IsValid(file));
  ASSERT_TRUE(WriteTestFile(file, TestCBRHeader(0, 40)));
  EXPECT_FALSE(TCapturedCBRReader::IsValid(file));
  EXPECT_TRUE(TCapturedCBRReader::IsValid(file, {30, 40, 50}));
  ASSERT_TRUE(WriteTestFile(file, TestCBRHeader(0)));
  EXPECT_TRUE(TCapturedCBRReader::IsValid(file));
  // Seven bytes already include the version, yet an incomplete header does not count.
  ASSERT_TRUE(WriteTestFile(file, TestCBRHeader(0).left(7)));
  EXPECT_FALSE(TCapturedCBRReader::IsValid(file, {50}));
}

TEST(CBRReader, TheFuzzCorpusHoldsTheBrokenFilesAsTheTestsWriteThem) {
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.CapturedLibrary.CBRReader"));
  for (const TBrokenCBRFile& file : BrokenCBRFiles()) {
    SCOPED_TRACE(file.Name);
    EXPECT_EQ(ReadTestFile(corpus.filePath(QStringLiteral("broken-%1.cbr").arg(QLatin1String(file.Name)))), file.Bytes);
  }
}

TEST(CBRFileHeader, CreateAndCheck) {
  // The fourth byte is the version as a number, 50 being 0x32, and the count follows with its low
  // byte first.
  EXPECT_EQ(TCapturedCBRFileHeader::Create(3).toHex(' '), QByteArray("43 42 52 32 03 00 00 00"));
  EXPECT_TRUE(TCapturedCBRFileHeader::Check(TestCBRHeader(1)));
  EXPECT_FALSE(TCapturedCBRFileHeader::Check(TestCBRHeader(1, 40)));
  EXPECT_TRUE(TCapturedCBRFileHeader::Check(TestCBRHeader(1, 40), 40));
  EXPECT_FALSE(TCapturedCBRFileHeader::Check(TestCBRHeader(1, 50, "CBr")));
  EXPECT_FALSE(TCapturedCBRFileHeader::Check(TestCBRHeader(1).left(7)));
}

} // namespace
