#include "platform/Velmira.ZipArchive.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ZipArchiveTests {

QByteArray ReadEntry(IZipArchiveReader& reader, int64_t index, int64_t maxBytes) {
  QByteArray bytes;
  reader.Read(index, maxBytes, [&](const char* data, int64_t size) { bytes.append(data, qsizetype(size)); });
  return bytes;
}

TEST(ZipArchive, ReadsNamesSizesAndEntriesAndFindsNamesWithoutRegardToCase) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.pbv"));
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
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("PK\x03\x04 not really");
  }
  EXPECT_FALSE(archives.OpenForReading(text));
  for (const uint32_t declared : {5u, 50u, 0xFFFFFFF0u}) {
    SCOPED_TRACE(declared);
    const QString file = dir.filePath(QStringLiteral("lying%1.pbv").arg(declared));
    ASSERT_TRUE(TZipPackageBuilder().Add(QStringLiteral("a.xml"), QByteArray(20, 'a'), true).Write(file));
    ASSERT_TRUE(TZipPackageBuilder::PatchDeclaredSize(file, QStringLiteral("a.xml"), declared));
    const std::unique_ptr<IZipArchiveReader> reader = archives.OpenForReading(file);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Size(0), int64_t(declared));
    EXPECT_THROW(ReadEntry(*reader, 0, int64_t(1) << 32), EVelmiraError);
  }
}

}  // namespace ZipArchiveTests
