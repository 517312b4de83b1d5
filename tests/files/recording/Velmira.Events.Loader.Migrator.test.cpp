/*
 * Converts old recordings with TEventsMigrator and checks the items, the converted copy and its
 * removal. Save writes the built bytes to a file, and Convert runs the migrator on it and reads
 * the copy back with TEventsReader, so most tests compare finished items instead of raw bytes. A
 * file that needs no conversion, or is damaged, keeps its own path and leaves no copy. TMPDIR
 * points to a folder of the fixture during each test, which lets the copies be counted.
 */
#include "files/recording/Velmira.Events.Loader.Migrator.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Reader.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Event.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Session.h"
#include "tests/support/Velmira.Events.OldVMEBuilder.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class EventsMigratorTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterTestCommandItems();
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(Temp.isValid());
    // The copies go to the system's temporary folder: this test's own, so they can be counted.
    FOldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", Temp.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", FOldTemp); }

  // The name is fixed and the file truncated, so a second Save in one test replaces the first. The
  // QFile closes when it goes out of scope, so the bytes are written out before the caller opens
  // the path.
  QString Save(const QByteArray& bytes) {
    const QString path = Folder.filePath(QStringLiteral("old.vme"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }

  // Converts the file and reads the copy back; the copy's chunk count in chunkCount.
  TEvents Convert(const QByteArray& bytes, int32_t& chunkCount) {
    TEvents events;
    // Must stay alive until the copy has been read, because its destructor deletes that file.
    TEventsMigrator migrator(Save(bytes));
    const QString copy = migrator.GetFileName();
    // The original's path would mean that nothing was converted, and the reading below would test
    // the wrong file.
    EXPECT_NE(copy, Folder.filePath(QStringLiteral("old.vme")));
    QFile file(copy);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray converted = file.readAll();
    // The count is the four-byte integer at offset 4; memcpy reads it without any demand on
    // alignment.
    std::memcpy(&chunkCount, converted.constData() + 4, 4);
    TMemoryStream stream(converted);
    EXPECT_EQ(TEventsReader(&events).ReadVME(&stream), TEventsReaderResult::Ok);
    return events;
  }

  int32_t TempFiles() const { return int32_t(QDir(Temp.path()).entryList(QDir::Files).size()); }

  // Holds the old file, apart from Temp, so that old.vme is never counted as a copy.
  QTemporaryDir Folder;
  QTemporaryDir Temp;

private:
  // The value of TMPDIR from before the test, which TearDown puts back.
  QByteArray FOldTemp;
};

TEST_F(EventsMigratorTest, CurrentFilesAreNotCopied) {
  const QString path = Save(TVMEBuilder().Header(0).Information(2).Bytes());
  TEventsMigrator migrator(path);
  EXPECT_EQ(migrator.GetFileName(), path);
  EXPECT_EQ(TempFiles(), 0);
}

TEST_F(EventsMigratorTest, NewImageBecomesOneNewDocumentInThreeChunks) {
  int32_t chunks = 0;
  const TEvents events = Convert(OldVMEFile({{10, OldEvent::NewImage("Picture", 640, 480, 300, 4, 1, 2, 3)}}), chunks);
  // One converted item gives three chunks; the record in the next test that yields no item gives
  // two.
  EXPECT_EQ(chunks, 3);
  ASSERT_EQ(events.Count(), 1);
  // The pointer is borrowed: events owns the item and has to outlive it.
  const auto* document = dynamic_cast<TNewDocumentCommandParameter*>(events.GetItem(0).get());
  ASSERT_TRUE(document);
  EXPECT_EQ(document->Name, QStringLiteral("Picture"));
  EXPECT_EQ(document->Width, 640);
  EXPECT_EQ(document->Height, 480);
  EXPECT_EQ(document->Dpi, 300);
  EXPECT_EQ(document->Mode, TZTKColorMode::RGB16);
  EXPECT_TRUE(document->Transparent);
  EXPECT_EQ(document->Color, QByteArray("\x01\x02\x03", 3));
}

TEST_F(EventsMigratorTest, PresetInfoWritesNoItem) {
  int32_t chunks = 0;
  // The record is valid and the conversion succeeds, yet nothing playable comes out: the copy
  // exists with an empty item list.
  const QByteArray guid(16, '\x42');
  const TEvents events = Convert(OldVMEFile({{3, OldEvent::PresetInfo(2, guid)}}), chunks);
  EXPECT_EQ(chunks, 2);
  EXPECT_EQ(events.Count(), 0);
}

TEST_F(EventsMigratorTest, NamesFollowTheConversionCounters) {
  int32_t chunks = 0;
  // Layers and selections are numbered separately. After the new image the first layer task yields
  // "Layer 2"; the two selections count 1 and 2 on their own, so the last task continues with
  // "Layer 3".
  const TEvents events = Convert(OldVMEFile({{10, OldEvent::NewImage("Doc", 10, 10, 72, 0)},
                                             {20, OldEvent::Task(7, 0)},
                                             {16, OldEvent::SelectionTask(8, 0)},
                                             {16, OldEvent::SelectionTask(8, 0)},
                                             {20, OldEvent::Task(7, 0)}}),
                                 chunks);
  ASSERT_EQ(events.Count(), 5);
  const auto* layer = dynamic_cast<TNewLayerCommandParameter*>(events.GetItem(1).get());
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->Name, QStringLiteral("Layer 2"));
  EXPECT_EQ(layer->Opacity, 100);
  EXPECT_EQ(static_cast<TNewSelectionCommandParameter&>(*events.GetItem(2)).Name, QStringLiteral("Selection 1"));
  EXPECT_EQ(static_cast<TNewSelectionCommandParameter&>(*events.GetItem(3)).Name, QStringLiteral("Selection 2"));
  EXPECT_EQ(static_cast<TNewLayerCommandParameter&>(*events.GetItem(4)).Name, QStringLiteral("Layer 3"));
}

TEST_F(EventsMigratorTest, NewLayerOpacityBecomesAPercentage) {
  int32_t chunks = 0;
  const TEvents events = Convert(OldVMEFile({{12, OldEvent::NewLayer(1, "Group", 128, 0)}}), chunks);
  ASSERT_EQ(events.Count(), 1);
  const auto& layer = static_cast<TNewLayerCommandParameter&>(*events.GetItem(0));
  EXPECT_EQ(layer.Name, QStringLiteral("Group"));
  // 128 out of 255 is about 50.2 percent, stored as the whole number 50.
  EXPECT_EQ(layer.Opacity, 50);
  EXPECT_EQ(layer.Style, TLayerStyle::Group);
}

TEST_F(EventsMigratorTest, DamageLeavesTheOriginalAndNoCopy) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  QByteArray cut = OldVMEFile({{10, OldEvent::NewImage("Doc", 10, 10, 72, 0)}});
  // Takes 30 bytes off the end, so the last chunk is shorter than it says.
  cut.chop(30);
  // An old record that claims more data than its chunk holds.
  QByteArray overlong = TVMDBytes().U8(12).U32(600).U8(0);
  // The record announces 600 bytes of data and carries one. It is scrambled in place before it
  // goes into the chunk, so the false length only shows once the item has been unscrambled.
  ScrambleEventsItem(reinterpret_cast<uint8_t*>(overlong.data()), overlong.size(), 77);
  const QByteArray claimsTooMuch =
      TVMEBuilder().Header(3).Information(1).Protection(0, 0).HistoryCount(1).Chunk(2, overlong).Bytes();
  // Each case breaks at another level: within a record, within a chunk, in a stated length, and in
  // a file of only four bytes. The outcome must be the same for all of them.
  const Case cases[] = {
      {"record shorter than its layout", OldVMEFile({{10, QByteArray(20, '\0')}})},
      {"file cut inside a chunk", cut},
      {"data length past its chunk", claimsTooMuch},
      {"too short", QByteArray("VME\x01", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Save(c.bytes);
    {
      // The damage does not escape as an exception; the migrator falls back to the path it was
      // given. The inner scope ends it before the files are counted.
      TEventsMigrator migrator(path);
      EXPECT_EQ(migrator.GetFileName(), path);
    }
    EXPECT_EQ(TempFiles(), 0);
  }
}

TEST_F(EventsMigratorTest, CopyIsRemovedWithTheMigrator) {
  QString copy;
  {
    TEventsMigrator migrator(Save(OldVMEFile({{10, OldEvent::NewImage("Doc", 10, 10, 72, 0)}})));
    copy = migrator.GetFileName();
    // Counted while the migrator lives, to prove that there was a copy for the destructor to
    // remove.
    EXPECT_EQ(TempFiles(), 1);
  }
  EXPECT_FALSE(QFile::exists(copy));
  EXPECT_EQ(TempFiles(), 0);
}

TEST_F(EventsMigratorTest, TryMigrateNeedsDataAndAStream) {
  // The converters are called here without a TEventsMigrator around them, so the test takes the
  // session lock itself.
  std::lock_guard lock(MigrationSessionLock());
  TMemoryStream out;
  int32_t key = 0;
  const QByteArray record = OldEvent::NewImage("Doc", 1, 1, 72, 0);
  EXPECT_FALSE(TNewImageEventMigrator().TryMigrate(nullptr, record.size(), &out, key));
  EXPECT_FALSE(TNewImageEventMigrator().TryMigrate(record.constData(), record.size(), nullptr, key));
  EXPECT_TRUE(TNewImageEventMigrator().TryMigrate(record.constData(), record.size(), &out, key));
  EXPECT_EQ(key, 1000);
  // The pointer is valid but the size is 0, which also counts as no data. The key goes from the
  // 1000 of the call before to -1, so a refused call does not leave an old key standing.
  EXPECT_FALSE(TDuplicateImageEventMigrator().TryMigrate(record.constData(), 0, &out, key));
  EXPECT_EQ(key, -1);
}

TEST_F(EventsMigratorTest, FillsGradientMapsAndFlipsBecomeTheItemsTheCommandsRead) {
  int32_t chunks = 0;
  // The two colors differ in every channel, so a swapped color or channel would show.
  const TColorRGB8 first{10, 20, 30}, second{40, 50, 60};
  const TEvents events = Convert(OldVMEFile({{29, OldEvent::FillLayerEx(1, 6, 80, true, first, second)},
                                             {29, OldEvent::FillLayerEx(2, 1, 100, false, first, second)},
                                             {20, OldEvent::Task(1, 3)},
                                             {14, OldEvent::LayerTask(16, 4)},
                                             {14, OldEvent::LayerTask(17, 5)}}),
                                 chunks);
  // One item per record and in the same order, which the indexes below rely on.
  ASSERT_EQ(events.Count(), 5);
  // A cast to a reference throws std::bad_cast if the item has another type, so the type is
  // checked along with the fields.
  const auto& gradientFill = dynamic_cast<TFillLayerCommandParameter&>(*events.GetItem(0));
  EXPECT_EQ(gradientFill.LayerIndex, 1);
  EXPECT_EQ(gradientFill.Kind, TFillLayerKind::Gradient);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(gradientFill.Color1), first);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(gradientFill.Color2), second);
  const auto& colorFill = dynamic_cast<TFillLayerCommandParameter&>(*events.GetItem(1));
  EXPECT_EQ(colorFill.Kind, TFillLayerKind::Color);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(colorFill.Color1), first);
  // The gradient map runs from the session's foreground (black) to its background (white).
  const auto& map = dynamic_cast<TMapGradientCommandParameter&>(*events.GetItem(2));
  EXPECT_EQ(map.LayerIndex, 3);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(map.StartColor), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(map.StopColor), (TColorRGB8{255, 255, 255}));
  // Layer tasks 16 and 17 differ only in the direction they yield: 16 mirrors vertically and 17
  // horizontally.
  const auto& vertical = dynamic_cast<TMirrorLayerCommandParameter&>(*events.GetItem(3));
  EXPECT_EQ(vertical.LayerIndex, 4);
  EXPECT_EQ(vertical.Kind, TBitmapMirrorKind::Vertical);
  EXPECT_EQ(dynamic_cast<TMirrorLayerCommandParameter&>(*events.GetItem(4)).Kind, TBitmapMirrorKind::Horizontal);
}
