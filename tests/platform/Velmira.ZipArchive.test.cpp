/*
 * Tests reading and writing zip archives through the reader and writer that TZipArchives opens.
 * Archives for the reading tests come from a separate builder, which can also produce a false size
 * or a name held twice. The reader hands out an entry in blocks through a callback, under a byte
 * limit set by the caller. The writer collects changes and applies them at Commit; the tests check
 * the folder and reopen the file to see what arrived.
 */
#include "platform/Velmira.ZipArchive.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

namespace ZipArchiveTests {

// Joins the blocks passed to the callback. If Read throws midway, the blocks received so far are
// discarded with the local array.
QByteArray ReadEntry(IZipArchiveReader& reader, int64_t index, int64_t maxBytes) {
  QByteArray bytes;
  reader.Read(index, maxBytes, [&](const char* data, int64_t size) { bytes.append(data, qsizetype(size)); });
  return bytes;
}

TEST(ZipArchive, ReadsNamesSizesAndEntriesAndFindsNamesWithoutRegardToCase) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.pbv"));
  // Three full blocks and 17 bytes more, so reading takes several rounds and ends with a partly
  // filled block.
  const QByteArray big(3 * TZipArchives::BlockSize + 17, 'x');
  ASSERT_TRUE(TZipPackageBuilder()
                  .Add(QStringLiteral("Öl\\Straße.xml"), "<a/>")
                  .Add(QStringLiteral("big.bin"), big)
                  .Add(QStringLiteral("empty"), {}, true)
                  .Write(file));
  TZipArchives archives;
  const std::unique_ptr<IZipArchiveReader> reader = archives.OpenForReading(file);
  ASSERT_TRUE(reader);
  ASSERT_EQ(reader->Count(), 3);
  EXPECT_EQ(reader->Name(0), QStringLiteral("Öl\\Straße.xml"));
  EXPECT_EQ(reader->Size(1), big.size());
  // Case folding beyond ASCII: libzip's own flag would miss "öl".
  EXPECT_EQ(reader->IndexOf(QStringLiteral("öL\\STRAßE.XML")), 0);
  EXPECT_EQ(reader->IndexOf(QStringLiteral("missing")), -1);
  EXPECT_EQ(ReadEntry(*reader, 0, 100), QByteArray("<a/>"));
  // The limit is inclusive: exactly the entry's size is enough, and one byte less throws, as
  // checked below. An empty entry can be read with a limit of 0.
  EXPECT_EQ(ReadEntry(*reader, 1, big.size()), big);
  EXPECT_EQ(ReadEntry(*reader, 2, 0), QByteArray());
  EXPECT_THROW(ReadEntry(*reader, 1, big.size() - 1), EVelmiraError);
}

TEST(ZipArchive, RefusesWhatIsNoArchiveAndEntriesThatLieAboutTheirSize) {
  QTemporaryDir dir;
  TZipArchives archives;
  EXPECT_FALSE(archives.OpenForReading(dir.filePath(QStringLiteral("missing.pbv"))));
  const QString text = dir.filePath(QStringLiteral("text.pbv"));
  {
    // The inner scope closes the file, and so flushes it, before the archive is opened.
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("PK\x03\x04 not really");
  }
  EXPECT_FALSE(archives.OpenForReading(text));
  // The entry really holds 20 bytes. The declared sizes lie below that, above it and close to the
  // 32-bit maximum.
  for (const uint32_t declared : {5u, 50u, 0xFFFFFFF0u}) {
    SCOPED_TRACE(declared);
    const QString file = dir.filePath(QStringLiteral("lying%1.pbv").arg(declared));
    ASSERT_TRUE(TZipPackageBuilder().Add(QStringLiteral("a.xml"), QByteArray(20, 'a'), true).Write(file));
    ASSERT_TRUE(TZipPackageBuilder::PatchDeclaredSize(file, QStringLiteral("a.xml"), declared));
    const std::unique_ptr<IZipArchiveReader> reader = archives.OpenForReading(file);
    ASSERT_TRUE(reader);
    // 0xFFFFFFF0 must come out as 4294967280. Read as a signed 32-bit number it would be -16.
    EXPECT_EQ(reader->Size(0), int64_t(declared));
    // The limit of 4294967296 exceeds every declared size here, so the exception must come from
    // the mismatch and not from the limit.
    EXPECT_THROW(ReadEntry(*reader, 0, int64_t(1) << 32), EVelmiraError);
  }
}

TEST(ZipArchiveWriter, WritesNewArchivesAndChangesExistingOnesOnlyAtCommit) {
  QTemporaryDir dir;
  TZipArchives archives;
  const QString file = dir.filePath(QStringLiteral("new.pbv"));
  {
    const std::unique_ptr<IZipArchiveWriter> writer = archives.OpenForWriting(file);
    writer->Add(QStringLiteral("Öl\\Straße.xml"), "one");
    writer->Add(QStringLiteral("Root.jpg"), "two");
    writer->SetComment(QStringLiteral("Created with Velmira 1.0\r\nhttps://velmira.example/"));
    // Entries added but not yet committed are already found, again without regard to case.
    EXPECT_EQ(writer->IndexOf(QStringLiteral("öL\\STRAßE.XML")), 0);
    EXPECT_FALSE(QFileInfo::exists(file));
    writer->Commit();
  }
  {
    // Destroyed without Commit: the archive stays as it was, and nothing is left beside it.
    const std::unique_ptr<IZipArchiveWriter> writer = archives.OpenForWriting(file);
    // One deletion and one addition are pending when the writer is destroyed, so both kinds of
    // change must be dropped.
    writer->Delete(writer->IndexOf(QStringLiteral("Root.jpg")));
    writer->Add(QStringLiteral("Other.xml"), "three");
  }
  // Hidden names are listed too, so a temporary file left beside the archive would show up.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"new.pbv"}));
  {
    const std::unique_ptr<IZipArchiveWriter> writer = archives.OpenForWriting(file);
    const int64_t root = writer->IndexOf(QStringLiteral("root.JPG"));
    ASSERT_GE(root, 0);
    writer->Delete(root);
    // A deleted entry is gone for lookups at once, before Commit, which lets the same name be
    // added again.
    EXPECT_EQ(writer->IndexOf(QStringLiteral("Root.jpg")), -1);
    writer->Add(QStringLiteral("Root.jpg"), "replaced");
    writer->Commit();
  }
  const std::unique_ptr<IZipArchiveReader> reader = archives.OpenForReading(file);
  ASSERT_TRUE(reader);
  // Two entries prove that Root.jpg was replaced and not doubled, and that Other.xml from the
  // abandoned writer didn't get in.
  ASSERT_EQ(reader->Count(), 2);
  EXPECT_EQ(ReadEntry(*reader, reader->IndexOf(QStringLiteral("Öl\\Straße.xml")), 10), QByteArray("one"));
  EXPECT_EQ(ReadEntry(*reader, reader->IndexOf(QStringLiteral("Root.jpg")), 10), QByteArray("replaced"));
}

TEST(ZipArchiveWriter, RefusesFilesThatAreNoArchiveAndTakesAnEmptyFileAsNone) {
  QTemporaryDir dir;
  TZipArchives archives;
  const QString text = dir.filePath(QStringLiteral("text.pbv"));
  const QString empty = dir.filePath(QStringLiteral("empty.pbv"));
  // Each pass closes its file at the end of the loop body, so both are complete on disk before a
  // writer opens them.
  for (const auto& [name, bytes] : {std::pair{text, QByteArray("not a package")}, std::pair{empty, QByteArray()}}) {
    QFile out(name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  EXPECT_THROW(archives.OpenForWriting(text), EVelmiraError);
  // A file of zero bytes counts as a new archive, while one with other content is refused above
  // and left in place.
  const std::unique_ptr<IZipArchiveWriter> writer = archives.OpenForWriting(empty);
  writer->Add(QStringLiteral("a.xml"), "a");
  writer->Commit();
  EXPECT_EQ(archives.OpenForReading(empty)->Count(), 1);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"empty.pbv", "text.pbv"}));
}

TEST(ZipArchiveWriter, FindsEveryEntryOfANameAnArchiveHoldsTwice) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("twice.pbv"));
  // The two names differ only in case, so they are one name to a lookup but two entries in the
  // archive.
  ASSERT_TRUE(TZipPackageBuilder().Add(QStringLiteral("A\\x.xml"), "1").Add(QStringLiteral("a\\X.xml"), "2").Write(file));
  TZipArchives archives;
  const std::unique_ptr<IZipArchiveWriter> writer = archives.OpenForWriting(file);
  int deleted = 0;
  // The lookup is repeated after each deletion. The loop ends only because a deleted entry is no
  // longer found.
  for (int64_t index = writer->IndexOf(QStringLiteral("A\\X.XML")); index >= 0; index = writer->IndexOf(QStringLiteral("a\\x.xml"))) {
    writer->Delete(index);
    ++deleted;
  }
  EXPECT_EQ(deleted, 2);
}

}  // namespace ZipArchiveTests
