/*
 * Tests stamps as stored in IMS files and as the library hands them out. An entry starts with a
 * 510-byte name and a 16-byte id, followed by 21 bytes of sizes and format and then the pixels.
 * One test adds and removes stamps through the library and checks the bytes; the others feed the
 * reader broken files and migrate versions 20 and 30, whose entries lack some of these fields.
 */
#include "presets/Velmira.ImagestampLibrary.h"

#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.ImagestampLibrary.IMSReader.h"
#include "presets/Velmira.ImagestampLibrary.IMSUpdater.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/presets/PresetKindsTestFiles.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QUuid StampId(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 3); }

// Fills the strip with bytes counting up from 1 and cuts it into segments of the given size. For a
// format other than RGBA8 the strip goes unused and a default-constructed stamp comes back.
TPaintCoreImagestamp TestStamp(int32_t width, int32_t height, int32_t segmentWidth, int32_t segmentHeight,
                           TZTKColorFormat format = TZTKColorFormat::RGBA8) {
  TPaintCoreBuffer strip = TPaintCoreBuffer::Create(width, height, format);
  for (size_t i = 0; i < strip.Size(); ++i)
    strip.Data()[i] = uint8_t(i + 1);
  TPaintCoreImagestamp stamp;
  if (format == TZTKColorFormat::RGBA8)
    stamp.CreateFromStrip(strip.View(), segmentWidth, segmentHeight, 0);
  return stamp;
}

class ImagestampLibrary : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FUser = FDir.filePath(QStringLiteral("User/Imagestamps"));
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TImagestampLibrary> FLibrary = std::make_shared<TImagestampLibrary>(
      std::make_shared<TStandardResources>(), FMessenger, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{FDir.filePath(QStringLiteral("Standard/Imagestamps")), FUser});
};

TEST_F(ImagestampLibrary, AFourByTwoStampMakesA579ByteEntry) {
  ASSERT_EQ(FLibrary->AddItem(StampId(1), QStringLiteral("dots"), TestStamp(4, 2, 2, 2)), StampId(1));
  const QByteArray file = ReadTestFile(FLibrary->UserFileName());
  // 8 bytes of file header, 510 + 16 + 21 for the head and 4 * 2 * 4 for the pixels: 8 + 547 + 32
  // = 587.
  ASSERT_EQ(file.size(), 587);
  EXPECT_EQ(file.mid(8, 8), TestNameField(QStringLiteral("dots")).left(8));
  // Five 4-byte numbers with a single format byte after the second. The height, 2, comes before
  // the width, 4.
  EXPECT_EQ(file.mid(534, 21).toHex(' '),
            QByteArray("02 00 00 00 04 00 00 00 03 02 00 00 00 02 00 00 00 02 00 00 00"));
  // Pixels begin at 8 + 547 = 555 and are stored as they are, alpha included.
  EXPECT_EQ(file.mid(555, 4).toHex(' '), QByteArray("01 02 03 04"));
  const std::shared_ptr<const TPaintCoreImagestamp> data = FLibrary->GetItem(StampId(1))->GetData();
  ASSERT_FALSE(data->IsEmpty());
  EXPECT_EQ(data->SegmentCount(), 2);
  EXPECT_EQ(data->SegmentSize().cx, 2);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data->Stamp().Data()), 32), CountingBytes(32));
  // Refused with a null id and without growing the file, as the size checked at the end confirms.
  EXPECT_EQ(FLibrary->AddItem(StampId(2), QStringLiteral("rgb"), TestStamp(4, 2, 2, 2, TZTKColorFormat::RGB8)), QUuid());
  // Deleting zeroes the id and blanks the name; the file keeps its length.
  ASSERT_EQ(FLibrary->AddItem(StampId(3), QStringLiteral("two"), TestStamp(2, 2, 2, 2)), StampId(3));
  FLibrary->RemoveItem(StampId(1));
  const QByteArray removed = ReadTestFile(FLibrary->UserFileName());
  EXPECT_EQ(removed.mid(8, 526), QByteArray(526, '\0'));
  // The second stamp takes 547 + 16 = 563 bytes. Both entries keep their full length after the
  // removal.
  EXPECT_EQ(removed.size(), 587 + 563);
}

TEST(IMSFile, BrokenEntriesAreSkippedAndTheRestRead) {
  for (const TBrokenPresetFile& file : BrokenIMSFiles()) {
    SCOPED_TRACE(file.Name);
    TMemoryStream stream(file.Bytes);
    TImagestampIMSReader reader(&stream);
    // The result is ignored because a broken file may make it fail; what counts is the number of
    // entries listed.
    reader.ReadFile();
    ASSERT_EQ(reader.Count(), file.Listed);
    for (const TImagestampIMSItem& item : reader.Items())
      EXPECT_FALSE(TImagestampIMSReader::ReadItemData(item, stream).IsEmpty());
  }
}

TEST(IMSFile, TheFuzzCorpusHoldsTheBrokenFilesAsTheTestsWriteThem) {
  // The files in the corpus and the bytes from BrokenIMSFiles must change together.
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.ImagestampLibrary.IMSReader"));
  for (const TBrokenPresetFile& file : BrokenIMSFiles())
    EXPECT_EQ(ReadTestFile(corpus.filePath(QStringLiteral("broken-%1.ims").arg(QLatin1String(file.Name)))), file.Bytes)
        << file.Name;
}

// Version 20 has no id and no format byte, so an entry gains 16 + 1 = 17 bytes. Version 30 has a
// 4-byte id, so it gains 12 + 1 = 13.
TEST(IMSFile, MigrationGrowsVersion20EntriesBy17AndVersion30By13) {
  QTemporaryDir dir;
  for (const uint8_t version : {uint8_t(20), uint8_t(30)}) {
    const QString fileName = dir.filePath(QStringLiteral("old%1.ims").arg(version));
    QByteArray old = TestHeader("IMS", version, 2);
    for (int entry = 0; entry < 2; ++entry) {
      old.append(TestNameField(QStringLiteral("old")));
      if (version == 30)
        AppendLittle(old, 7, 4);
      // The 16 pixel bytes that follow fit a 2 x 2 image of 4 bytes per pixel.
      for (const uint32_t value : {2u, 2u, 1u, 1u, 4u})
        AppendLittle(old, value, 4);
      old.append(CountingBytes(16));
    }
    ASSERT_TRUE(WriteTestFile(fileName, old));
    TImagestampIMSUpdater::Migrate(fileName);
    const QByteArray migrated = ReadTestFile(fileName);
    EXPECT_EQ(migrated.size(), old.size() + 2 * (version == 20 ? 17 : 13));
    TFileStream stream(fileName, TFileMode::Read);
    TImagestampIMSReader reader(&stream);
    ASSERT_TRUE(reader.ReadFile());
    EXPECT_EQ(reader.Count(), 2);
    // Only version 30 stores an id that can be carried over into the base id.
    if (version == 30) {
      EXPECT_EQ(reader.Items()[0].ID, TPresetLibrary::ConvertId(TImagestampIMSTraits::Version30BaseId(), 7));
    }
    const QByteArray current = ReadTestFile(fileName);
    // Migrating a file that is already current must leave every byte alone.
    TImagestampIMSUpdater::Migrate(fileName);
    EXPECT_EQ(ReadTestFile(fileName), current);
  }
}

} // namespace
