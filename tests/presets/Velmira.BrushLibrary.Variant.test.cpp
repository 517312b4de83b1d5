/*
 * Exercises a brush variant through its two stored forms, an XML file on disk and a binary record
 * in a stream, and through the calls that rename, move, delete and reload it. The fixture writes a
 * variant file into a temporary folder, loads it back and records the change messages sent over a
 * shared messenger. The tests then compare the state in memory, the files in the folder and the
 * messages heard. The last test stands apart: it needs no file and lets one thread read the
 * settings while another stores them.
 */
#include "presets/Velmira.BrushLibrary.Variant.h"

#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.PresetIds.h"
#include "tests/presets/BrushVariantTestFiles.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

// The digits run in sequence so that a swapped byte shows up in a record: the first group ABCDEF01
// is stored as 01 ef cd ab.
const QUuid VariantStoredId{QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}")};
const QUuid VariantCapturedId{QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}")};

// Tests call this again to get the expected value instead of keeping a copy, so it has to return
// an equal record on each call.
TPaintCoreBrushSettings VariantSomeSettings() {
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.Size_Size = 321;
  settings.Stroke_Attribute = TPaintCoreStrokeAttribute::Overlay;
  settings.Well_Dryout = 1500;
  settings.General_BrushMethod = 2;
  settings.General_BrushCategory = 3;
  return settings;
}

class BrushVariantTest : public testing::Test {
protected:
  QTemporaryDir Dir;
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::vector<TBrushVariantChangedContent> Changes;
  std::vector<QUuid> ChangedIds;

  void SetUp() override {
    // Changes and ChangedIds grow together, one entry a message, so equal indexes belong to the
    // same message as long as a test clears neither or both.
    Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(),
                                  [this](const void*, const TMessageBase& message) {
                                    const auto& changed = static_cast<const TBrushVariantChangedMessage&>(message);
                                    ChangedIds.push_back(changed.ValueA());
                                    Changes.push_back(TBrushVariantChangedContent(changed.ValueB()));
                                  });
  }
  // The messenger is shared by all variants a test loads, so an empty Changes speaks for all of
  // them. The resources object is new on each call.
  TBrushVariantServices Services() {
    return {Messenger, std::make_shared<TStandardResources>(), QStringLiteral("1.2")};
  }
  QString Path(const QString& name) { return Dir.filePath(name); }
  // A variant file written by the writer.
  QString WriteVariant(const QString& fileName, const QString& name,
                       const TPaintCoreBrushSettings& settings = VariantSomeSettings()) {
    // The input values and the captured name Chalk are fixed here, and the record tests rely on
    // them: true, 90, false, 12 become the bytes 01 5a 00 0c.
    TBrushVariantXMLWriter(Path(fileName), QStringLiteral("1.2"))
        .WriteFile(VariantStoredId, name, {true, 90, false, 12}, {VariantCapturedId, QStringLiteral("Chalk")}, settings);
    return Path(fileName);
  }
  std::shared_ptr<TBrushVariant> Load(const QString& fileName, bool readOnly = false) {
    return TBrushVariant::CreateFromResource(fileName, readOnly, Services());
  }
};

TEST_F(BrushVariantTest, ARecordOfAThreeCharacterNameHasTheFieldsAtTheirOffsets) {
  auto variant = Load(WriteVariant(QStringLiteral("Ink.xml"), QStringLiteral("Ink")));
  // Emptying the captured name leaves three characters of variable text, so the size is 16 + 2 + 6
  // + 4 + 16 + 2 + 0 + 98 = 144 bytes.
  variant->SetPresets({VariantCapturedId, QString()});
  TMemoryStream stream;
  ASSERT_TRUE(variant->SaveToStream(stream));
  const QByteArray bytes = stream.Bytes();
  ASSERT_EQ(bytes.size(), 144);
  // RecordSize takes lengths in characters, not bytes; a character costs two bytes.
  EXPECT_EQ(TBrushVariant::RecordSize(3, 0), 144);
  // The first three groups of the id are stored low byte first, the remaining eight bytes in
  // reading order.
  EXPECT_EQ(bytes.left(16).toHex(' '), QByteArray("01 ef cd ab 45 23 89 67 ab cd ef 01 23 45 67 89"));
  // The count is two bytes, low byte first, and counts characters: 3 here, although six bytes of
  // text follow.
  EXPECT_EQ(bytes.mid(16, 2).toHex(' '), QByteArray("03 00"));
  // The text is UTF-16, low byte first, without a closing zero. The explicit length 6 is needed
  // because the literal contains zero bytes.
  EXPECT_EQ(bytes.mid(18, 6), QByteArray("I\0n\0k\0", 6));
  EXPECT_EQ(bytes.mid(24, 4).toHex(' '), QByteArray("01 5a 00 0c"));
  EXPECT_EQ(bytes.mid(28, 16).toHex(' '), QByteArray("67 45 23 01 ab 89 ef cd 01 23 45 67 89 ab cd ef"));
  EXPECT_EQ(bytes.mid(44, 2).toHex(' '), QByteArray("00 00"));
  const TPaintCoreBrushSettings::TBytes settings = VariantSomeSettings().ToBytes();
  // The settings close the record: they start at 46 and their 98 bytes end at 144.
  EXPECT_EQ(bytes.mid(46), QByteArray(reinterpret_cast<const char*>(settings.data()), 98));
}

TEST_F(BrushVariantTest, ARecordReadsBackEveryField) {
  auto variant = Load(WriteVariant(QStringLiteral("Wet.xml"), QStringLiteral("Wet Ü 2")));
  TPaintCoreBrushSettings odd = VariantSomeSettings();
  odd.Size_Controller = TPaintCoreInputController(250);  // records keep any byte
  variant->SetSettings(odd);
  TMemoryStream stream;
  // Three foreign bytes come first, so the record must be written at the stream's current position
  // and not at its start.
  stream.WriteBuffer("pre", 3);
  ASSERT_TRUE(variant->SaveToStream(stream));
  // "Wet Ü 2" has 7 characters and "Chalk" 5, which makes a record of 162 bytes and a stream of
  // 165.
  EXPECT_EQ(stream.Size(), 3 + TBrushVariant::RecordSize(7, 5));
  stream.Seek(3, TSeekOrigin::Beginning);
  // Other.xml does not exist. The path is just remembered, and name, id and settings come from the
  // record.
  const auto copy = TBrushVariant::CreateFromStream(Path(QStringLiteral("Other.xml")), true, stream, Services());
  // Reading must end exactly behind the record, or whatever follows it in a stream would be read
  // from the wrong place.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(copy->GetID(), VariantStoredId);
  EXPECT_EQ(copy->GetName(), QStringLiteral("Wet Ü 2"));
  EXPECT_EQ(copy->GetSettings(), odd);
  EXPECT_EQ(copy->GetPresets(), (TBrushVariantPresets{VariantCapturedId, QStringLiteral("Chalk")}));
  const TBrushVariantInput input = copy->GetInput();
  EXPECT_EQ((std::array<int, 4>{input.Continous, input.ContinousRate, input.ContinousDrift, input.Smoothing}),
            (std::array<int, 4>{1, 90, 0, 12}));
  EXPECT_TRUE(copy->IsReadOnly());
  EXPECT_EQ(copy->GetFileName(), Path(QStringLiteral("Other.xml")));

  const QByteArray whole = stream.Bytes().mid(3);
  // Cuts the 162 bytes at 0, 7, 14 and so on up to 161, so the last attempt lacks a single byte. A
  // short record has to throw rather than give a partly filled variant.
  for (qsizetype cut = 0; cut < whole.size(); cut += 7) {
    TMemoryStream shorter(whole.left(cut));
    EXPECT_THROW(TBrushVariant::CreateFromStream(Path(QStringLiteral("x.xml")), false, shorter, Services()), EStreamError)
        << cut;
  }
}

TEST_F(BrushVariantTest, ANameTooLongForTheRecordsCountIsNeverWrittenToARecord) {
  // The record's two-byte count ends at 65535, and 65536 would wrap to 0. The XML file has no such
  // limit, so the name loads in full.
  auto variant = Load(WriteVariant(QStringLiteral("Long.xml"), QString(65536, QLatin1Char('n'))));
  ASSERT_EQ(variant->GetName().size(), 65536);
  TMemoryStream stream;
  EXPECT_FALSE(variant->SaveToStream(stream));
  // The refusal has to come before the first byte is written, or the stream would be left with a
  // broken record.
  EXPECT_EQ(stream.Size(), 0);
  variant->SetPresets({VariantCapturedId, QString(65536, QLatin1Char('c'))});
  auto fits = Load(WriteVariant(QStringLiteral("Fits.xml"), QString(65535, QLatin1Char('n'))));
  EXPECT_TRUE(fits->SaveToStream(stream));
  // The longest name that fits. The stream was still empty, so its size is that of this one
  // record, 131218 bytes.
  EXPECT_EQ(stream.Size(), TBrushVariant::RecordSize(65535, 5));
  // The captured preset's name has a count of the same width and so the same limit.
  fits->SetPresets({VariantCapturedId, QString(65536, QLatin1Char('c'))});
  EXPECT_FALSE(fits->SaveToStream(stream));
}

TEST_F(BrushVariantTest, AVariantWithoutAReadableFileKeepsItsInitialState) {
  QFile file(Path(QStringLiteral("Nameless.xml")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The file gives a brush size but no name. It is passed over as a whole, so the variant ends up
  // like the one whose file is missing.
  file.write(TestVariantText({{"brush-parameters", {{"brush-size", "300"}}}}));
  file.close();
  for (const QString& name : {QStringLiteral("Nameless.xml"), QStringLiteral("Missing.xml")}) {
    SCOPED_TRACE(name.toStdString());
    auto variant = Load(Path(name));
    EXPECT_EQ(variant->GetName(), QFileInfo(name).completeBaseName());
    // The fallback id is computed from the file's base name, so loading the same file again gives
    // the same id.
    EXPECT_EQ(variant->GetID(), PresetIdFromName(QFileInfo(name).completeBaseName()));
    EXPECT_EQ(variant->GetSettings(), TPaintCoreBrushSettings::Default());
    EXPECT_EQ(variant->GetPresets(), BrushVariantDefaultPresets());
    EXPECT_EQ(variant->GetInput().ContinousRate, 100);
  }
  EXPECT_TRUE(Changes.empty());
}

TEST_F(BrushVariantTest, RenamingWritesTheNameAndGivesTheFileAFreeName) {
  struct TCase {
    const char* Name;
    QString NewName;
    const char* FileName;
  };
  WriteVariant(QStringLiteral("Taken.xml"), QStringLiteral("Taken"));
  // The order matters, as all cases share one folder. "Wet 2.5" loses what follows its point, as
  // if that were an extension. "Taken." also comes down to Taken, and since the case before it
  // left Taken_1.xml behind, it gets Taken_2.xml.
  const TCase cases[] = {
      {"slash", QStringLiteral("Wet/Dry"), "Wet_Dry.xml"},
      {"point and digits", QStringLiteral("Wet 2.5"), "Wet 2.xml"},
      {"taken", QStringLiteral("Taken"), "Taken_1.xml"},
      {"taken again", QStringLiteral("Taken."), "Taken_2.xml"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Start.xml is written anew on each pass because the rename before took it away.
    auto variant = Load(WriteVariant(QStringLiteral("Start.xml"), QStringLiteral("Start")));
    Changes.clear();
    variant->SetName(c.NewName);
    // The variant keeps the name exactly as given; just the file name is adapted.
    EXPECT_EQ(variant->GetName(), c.NewName);
    EXPECT_EQ(variant->GetFileName(), Path(QString::fromLatin1(c.FileName)));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Start.xml"))));
    EXPECT_EQ(TBrushVariantXMLReader::ReadIdAndName(variant->GetFileName()).second, c.NewName);
    EXPECT_EQ(Changes, std::vector<TBrushVariantChangedContent>{TBrushVariantChangedContent::Name});
    // ChangedIds is not cleared between the cases, so the newest entry is the one to look at.
    EXPECT_EQ(ChangedIds.back(), VariantStoredId);
  }
}

TEST_F(BrushVariantTest, RenamingToTheSameNameOrARenameOfAReadOnlyVariantChangesNothing) {
  const QString fileName = WriteVariant(QStringLiteral("Same.xml"), QStringLiteral("Same"));
  auto variant = Load(fileName);
  variant->SetName(QStringLiteral("Same"));
  auto shipped = Load(fileName, true);
  shipped->SetName(QStringLiteral("Other"));
  EXPECT_EQ(shipped->GetName(), QStringLiteral("Same"));
  EXPECT_EQ(shipped->GetFileName(), fileName);
  // Reading from the old path also shows that the file was not moved, for instance to Same_1.xml.
  EXPECT_EQ(TBrushVariantXMLReader::ReadIdAndName(fileName).second, QStringLiteral("Same"));
  EXPECT_TRUE(Changes.empty());
}

TEST_F(BrushVariantTest, AReadOnlyVariantChangesInMemoryOnlyAndReloadsItsShippedState) {
  const QString fileName = WriteVariant(QStringLiteral("Shipped.xml"), QStringLiteral("Shipped"));
  auto variant = Load(fileName, true);
  TPaintCoreBrushSettings changed = VariantSomeSettings();
  changed.Size_Size = 5;
  variant->SetSettings(changed);
  // Storing equal settings again is announced again: SetSettings does not compare them with the
  // old ones.
  variant->SetSettings(changed);
  EXPECT_EQ(Changes, (std::vector<TBrushVariantChangedContent>{TBrushVariantChangedContent::Settings,
                                                               TBrushVariantChangedContent::Settings}));
  EXPECT_EQ(variant->GetSettings().Size_Size, 5);
  // All three calls must leave a read-only variant's file alone. The reload below proves it for
  // UpdateXml: a size of 5 written to the file would come back.
  variant->UpdateXml();
  variant->Delete();
  variant->MoveTo(Path(QStringLiteral("elsewhere")));
  EXPECT_EQ(variant->GetFileName(), fileName);
  EXPECT_TRUE(QFile::exists(fileName));
  variant->ReloadFromXml();
  EXPECT_EQ(variant->GetSettings(), VariantSomeSettings());
  // Still the two messages from SetSettings, so neither the refused calls nor the reload sent one.
  EXPECT_EQ(Changes.size(), 2u);
}

TEST_F(BrushVariantTest, UpdateXmlWritesTheMemoryStateAndReloadKeepsTheId) {
  const QString fileName = WriteVariant(QStringLiteral("Mine.xml"), QStringLiteral("Mine"));
  auto variant = Load(fileName);
  TPaintCoreBrushSettings changed = VariantSomeSettings();
  changed.Water_Fringe = 44;
  variant->SetSettings(changed);
  variant->SetInput({false, 150, true, 99});
  variant->UpdateXml();
  // A second variant loaded from the same path shows what reached the disk, independent of the
  // first one's memory.
  EXPECT_EQ(Load(fileName)->GetSettings(), changed);
  EXPECT_EQ(Load(fileName)->GetInput().ContinousRate, 150);

  // The file is replaced behind the variant's back, with another id. The reload takes the settings
  // but not the id, by which others look the variant up.
  TBrushVariantXMLWriter(fileName, QStringLiteral("1.2"))
      .WriteFile(VariantCapturedId, QStringLiteral("Mine"), BrushLibraryDefaultInput, {}, VariantSomeSettings());
  variant->ReloadFromXml();
  EXPECT_EQ(variant->GetID(), VariantStoredId);
  EXPECT_EQ(variant->GetSettings(), VariantSomeSettings());
}

TEST_F(BrushVariantTest, DeleteRestoresTheDefaultsAndRemovesTheFile) {
  const QString fileName = WriteVariant(QStringLiteral("Gone.xml"), QStringLiteral("Gone"));
  auto variant = Load(fileName);
  variant->Delete();
  EXPECT_FALSE(QFile::exists(fileName));
  EXPECT_TRUE(variant->GetFileName().isEmpty());
  EXPECT_EQ(variant->GetSettings(), TPaintCoreBrushSettings::Default());
  EXPECT_EQ(variant->GetPresets(), BrushVariantDefaultPresets());
  // Id and name outlive the deletion, while settings and presets return to their defaults and the
  // path becomes empty.
  EXPECT_EQ(variant->GetID(), VariantStoredId);
  EXPECT_EQ(variant->GetName(), QStringLiteral("Gone"));
  EXPECT_EQ(Changes, std::vector<TBrushVariantChangedContent>{TBrushVariantChangedContent::Delete});
}

TEST_F(BrushVariantTest, MoveToCreatesTheFolderAndKeepsTheFileNameFree) {
  const QString target = Path(QStringLiteral("new/category"));
  ASSERT_TRUE(QDir().mkpath(target));
  WriteVariant(QStringLiteral("new/category/Moved.xml"), QStringLiteral("Moved"));
  auto variant = Load(WriteVariant(QStringLiteral("Moved.xml"), QStringLiteral("Moved")));
  variant->MoveTo(target);
  // The target already holds a Moved.xml, which must not be overwritten.
  EXPECT_EQ(variant->GetFileName(), QDir(target).filePath(QStringLiteral("Moved_1.xml")));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Moved.xml"))));
  EXPECT_EQ(Load(variant->GetFileName())->GetSettings(), VariantSomeSettings());
  // This folder does not exist yet, so MoveTo has to create both levels. The file keeps the name
  // Moved_1 although Moved would be free here.
  variant->MoveTo(Path(QStringLiteral("deeper/still")));
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("deeper/still/Moved_1.xml"))));
  EXPECT_EQ(Changes, (std::vector<TBrushVariantChangedContent>{TBrushVariantChangedContent::Move,
                                                               TBrushVariantChangedContent::Move}));
}

// The stroke thread copies the settings while the palettes store others: every copy is one of
// the stored records whole.
TEST(BrushVariantStress, SettingsReadWhileTheyChangeAreNeverTorn) {
  TBrushVariant variant(QStringLiteral("/nowhere/Stress.xml"), false, {});
  // Puts all integer items at their minimum or all at their maximum, so a copy mixed from two
  // stores equals neither record.
  const auto record = [](int i) {
    TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
    for (const TBrushVariantSettingItem& item : BrushVariantSettingItems())
      if (item.Form == TBrushVariantItemForm::Integer)
        item.Set(settings, i % 2 == 0 ? item.Min : item.Max);
    return settings;
  };
  const TPaintCoreBrushSettings even = record(0), odd = record(1);
  // Has to be stored before the reader starts, or the first copy could be the initial state and
  // count as torn.
  variant.SetSettings(even);
  std::atomic<bool> done{false};
  std::atomic<int> torn{0}, reads{0};
  std::thread reader([&] {
    while (!done.load()) {
      const TPaintCoreBrushSettings copy = variant.GetSettings();
      if (!(copy == even) && !(copy == odd))
        ++torn;
      ++reads;
    }
  });
  // Runs at least 20000 stores and goes on until 100 copies were read, so a reader thread that
  // starts late cannot make the test pass without having read.
  for (int i = 0; i < 20000 || reads.load() < 100; ++i)
    variant.SetSettings(i % 2 == 0 ? odd : even);
  // Must come before the join, since the reader loops until it sees the flag.
  done = true;
  reader.join();
  EXPECT_EQ(torn.load(), 0);
}

} // namespace
