/*
 * Tests papers, which are grey images stored together with a scale, contrast, brightness and
 * invert flag. The first tests check the function that turns raw pixels and these values into the
 * paper in use. The file tests then check the PA2 layout, how bad values are corrected and how
 * version 40 is migrated. The library tests show that adjusting the active paper recalculates its
 * data in memory while the raw pixels and the file stay the same.
 */
#include "presets/Velmira.PaperLibrary.h"

#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"
#include "presets/Velmira.PaperLibrary.PAPReader.h"
#include "presets/Velmira.PaperLibrary.PAPUpdater.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/presets/PresetKindsTestFiles.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

QUuid PaperId(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 2); }

// Makes an image one pixel high, so the values read as a plain list.
TPaintCoreBuffer GreyRow(std::initializer_list<uint8_t> values) {
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(int32_t(values.size()), 1, TZTKColorFormat::Gray8);
  std::copy(values.begin(), values.end(), buffer.Data());
  return buffer;
}

std::vector<uint8_t> PaperBytes(const TPaintCoreBuffer& buffer) { return {buffer.Data(), buffer.Data() + buffer.Size()}; }

TEST(ApplyPaperAdjustments, TableInvertAndScale) {
  struct TCase {
    int16_t Contrast, Brightness;
    bool Invert;
    std::vector<uint8_t> In, Out;
  };
  const TCase cases[] = {
      {0, 0, false, {0, 3, 250, 255}, {0, 3, 250, 255}},
      {256, 0, false, {0, 64, 126, 127, 128, 192}, {0, 0, 124, 128, 128, 255}},
      {0, 10, false, {3, 250}, {13, 255}},
      {0, 0, true, {0, 200}, {255, 55}},
  };
  for (const TCase& c : cases) {
    // A new buffer for each case, because the function takes it over by move.
    TPaintCoreBuffer raw = TPaintCoreBuffer::Create(int32_t(c.In.size()), 1, TZTKColorFormat::Gray8);
    std::copy(c.In.begin(), c.In.end(), raw.Data());
    EXPECT_EQ(PaperBytes(ApplyPaperAdjustments(std::move(raw), 1.0f, c.Contrast, c.Brightness, c.Invert)), c.Out);
  }
}

TEST(ApplyPaperAdjustments, ScaledSizesRoundHalvesToEvenAndKeepTwo) {
  struct TCase {
    int32_t Width, Height;
    float Scale;
    int32_t NewWidth, NewHeight;
  };
  // 5 * 0.5 = 2.5 and 3 * 0.5 = 1.5 both round to 2, the nearest even number. Rounding halves up
  // would make the first one 3.
  for (const TCase& c : {TCase{5, 3, 0.5f, 2, 2}, TCase{100, 100, 0.1f, 10, 10}, TCase{3, 3, 2.0f, 6, 6}}) {
    TPaintCoreBuffer raw = TPaintCoreBuffer::Create(c.Width, c.Height, TZTKColorFormat::Gray8);
    raw.Fill(100);
    const TPaintCoreBuffer scaled = ApplyPaperAdjustments(std::move(raw), c.Scale, 0, 0, false);
    EXPECT_EQ(scaled.Width(), c.NewWidth);
    EXPECT_EQ(scaled.Height(), c.NewHeight);
    EXPECT_EQ(scaled.Format(), TZTKColorFormat::Gray8);
  }
  TPaintCoreBuffer raw = GreyRow({1, 2, 3});
  // Noted before the move. At scale 1 the result must use the same memory, so the pixels are
  // changed in place and not copied.
  const uint8_t* memory = raw.Data();
  EXPECT_EQ(ApplyPaperAdjustments(std::move(raw), 1.0f, 0, 0, true).Data(), memory);
}

TEST(PAPFile, StoredScalesAreFiniteAndHeldToTheirRange) {
  // NaN and both infinities become the neutral 1, while finite values are held to 0.25..4: 0
  // becomes 0.25 and 1e30 becomes 4.
  for (const auto& [stored, kept] : std::vector<std::pair<float, float>>{{std::nanf(""), 1.0f},
                                                                          {INFINITY, 1.0f},
                                                                          {-INFINITY, 1.0f},
                                                                          {0.0f, 0.25f},
                                                                          {1e30f, 4.0f},
                                                                          {0.5f, 0.5f}}) {
    TMemoryStream stream(TestHeader("PA2", 50, 1) + TestPAPEntry(3, 2, PaperId(1), QStringLiteral("p"), stored));
    TPaperPAPReader reader(&stream);
    ASSERT_TRUE(reader.ReadFile());
    ASSERT_EQ(reader.Count(), 1);
    EXPECT_EQ(reader.Items()[0].Scale, kept) << stored;
  }
}

TEST(PAPFile, ReadsTheHeadAndThePixelsAtEntryPlus544) {
  TMemoryStream stream(TestHeader("PA2", 50, 1) + TestPAPEntry(3, 2, PaperId(1), QStringLiteral("p"), 2.0f, 1, -5, 7));
  TPaperPAPReader reader(&stream);
  ASSERT_TRUE(reader.ReadFile());
  const TPaperPAPItem item = reader.Items().at(0);
  // The 544-byte head is 9 bytes of format and size, 16 of id, 4 of scale, 1 of invert, 2 each of
  // contrast and brightness, and 510 of name.
  EXPECT_EQ(item.FilePos, 8u + 544u);
  EXPECT_EQ(item.Caption, QStringLiteral("p"));
  EXPECT_EQ(item.Scale, 2.0f);
  EXPECT_TRUE(item.Invert);
  EXPECT_EQ(item.Contrast, -5);
  EXPECT_EQ(item.Brightness, 7);
  // 3 * 2 pixels at one byte each.
  EXPECT_EQ(PaperBytes(TPaperPAPReader::ReadItemData(item, stream)), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST(PAPFile, BrokenFilesKeepTheEntriesBeforeTheDamage) {
  for (const TBrokenPresetFile& file : BrokenPAPFiles()) {
    SCOPED_TRACE(file.Name);
    TMemoryStream stream(file.Bytes);
    TPaperPAPReader reader(&stream);
    // The result is not checked, since damage may make it false while the entries before it stay
    // listed.
    reader.ReadFile();
    EXPECT_EQ(reader.Count(), file.Listed);
  }
}

TEST(PAPFile, TheFuzzCorpusHoldsTheBrokenFilesAsTheTestsWriteThem) {
  // A change to BrokenPAPFiles needs the same change in the corpus files.
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.PaperLibrary.PAPReader"));
  for (const TBrokenPresetFile& file : BrokenPAPFiles())
    EXPECT_EQ(ReadTestFile(corpus.filePath(QStringLiteral("broken-%1.pap").arg(QLatin1String(file.Name)))), file.Bytes)
        << file.Name;
}

TEST(PAPFile, MigratesVersion40WithTheBaseIdAndDefaultValues) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("old.pap"));
  // The version 40 head holds two sizes, a 4-byte id and the name: 522 bytes. It lacks the format
  // byte, the long id and the adjustment values.
  QByteArray old = TestHeader("PA2", 40, 1);
  AppendLittle(old, 2, 4);
  AppendLittle(old, 3, 4);
  AppendLittle(old, 5, 4);
  old.append(TestNameField(QStringLiteral("old")));
  old.append(CountingBytes(6));
  ASSERT_TRUE(WriteTestFile(fileName, old));
  TPaperPAPUpdater::Migrate(fileName);
  const QByteArray migrated = ReadTestFile(fileName);
  // The head grows by 22 bytes: 1 for the format, 12 for the id and 9 for the values. The 6 pixels
  // follow unchanged.
  ASSERT_EQ(migrated.size(), 8 + 544 + 6);
  // The id starts at byte 9 of the entry, and the old id 5 fills its last four bytes, low byte
  // first.
  EXPECT_EQ(migrated.mid(8 + 9, 16),
            QByteArray::fromHex("BDD5F9ADD5FBDF49B8BBDDAB05000000"));
  // The defaults are scale 1.0, whose float bytes are 00 00 80 3f, no inversion, and zero contrast
  // and brightness.
  EXPECT_EQ(migrated.mid(8 + 25, 9).toHex(' '), QByteArray("00 00 80 3f 00 00 00 00 00"));
}

class PaperLibrary : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FStandard = FDir.filePath(QStringLiteral("Standard/Papers"));
  QString FUser = FDir.filePath(QStringLiteral("User/Papers"));
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<IStandardResources> FResources = std::make_shared<TStandardResources>();
  std::shared_ptr<TPaperLibrary> FLibrary = std::make_shared<TPaperLibrary>(
      FResources, FMessenger, std::make_shared<TStandInLocalization>(), TPresetFileFolders{FStandard, FUser});

  // Counts the messages since the test began, so those sent by AddItem are included.
  int Sent(TMessageClass messageClass) {
    return int(std::count(FMessenger->Sent().begin(), FMessenger->Sent().end(), messageClass));
  }
};

TEST_F(PaperLibrary, AddItemWritesTheDefaultValuesIntoTheHead) {
  ASSERT_EQ(FLibrary->AddItem(PaperId(1), QStringLiteral("plain"), GreyRow({9, 8})), PaperId(1));
  const QByteArray file = ReadTestFile(FLibrary->UserFileName());
  ASSERT_EQ(file.size(), 8 + 544 + 2);
  EXPECT_EQ(file.mid(8 + 25, 4).toHex(' '), QByteArray("00 00 80 3f"));
  EXPECT_EQ(file.mid(8 + 29, 1).toHex(), QByteArray("00"));
  EXPECT_EQ(file.mid(8 + 30, 4).toHex(' '), QByteArray("00 00 00 00"));
  EXPECT_EQ(file.mid(8 + 544, 2).toHex(' '), QByteArray("09 08"));
  ASSERT_EQ(FLibrary->AddItem(PaperId(2), QStringLiteral("set"), GreyRow({1}), 0.5f, -3, 4, true), PaperId(2));
  // The first entry takes 544 + 2 = 546 bytes, so the second starts right after it.
  const QByteArray second = ReadTestFile(FLibrary->UserFileName()).mid(8 + 546);
  // Scale 0.5, invert 1, contrast -3 as the 16-bit fd ff, and brightness 4.
  EXPECT_EQ(second.mid(25, 9).toHex(' '), QByteArray("00 00 00 3f 01 fd ff 04 00"));
  // Only the format differs from a valid paper here; a colour image is refused with a null id.
  EXPECT_EQ(FLibrary->AddItem(PaperId(3), QStringLiteral("rgb"), TPaintCoreBuffer::Create(1, 1, TZTKColorFormat::RGB8)),
            QUuid());
}

TEST_F(PaperLibrary, AdjustActiveItemChangesTheActiveDataAndNotTheFile) {
  ASSERT_EQ(FLibrary->AddItem(PaperId(1), QStringLiteral("p"), GreyRow({0, 200, 10, 20})), PaperId(1));
  FLibrary->SetActiveItem(PaperId(1));
  const QByteArray before = ReadTestFile(FLibrary->UserFileName());
  // These are the values the paper already has, so nothing changes and no message goes out.
  FLibrary->AdjustActiveItem(1.0f, 0, 0, false);
  EXPECT_EQ(Sent(MessageClassOf<TPaperItemChangedMessage>()), 1); // the Add only
  FLibrary->AdjustActiveItem(1.0f, 0, 0, true);
  EXPECT_EQ(Sent(MessageClassOf<TPaperItemChangedMessage>()), 2);
  // Inverting gives 255 - v for each pixel: 200 becomes 55.
  EXPECT_EQ(PaperBytes(*FLibrary->GetActiveItemData()), (std::vector<uint8_t>{255, 55, 245, 235}));
  TPaperItemValues values;
  ASSERT_TRUE(FLibrary->GetItemValues(PaperId(1), values));
  EXPECT_TRUE(values.Invert);
  EXPECT_EQ(ReadTestFile(FLibrary->UserFileName()), before);
  const auto item = std::dynamic_pointer_cast<TPaperItem>(FLibrary->GetItem(PaperId(1)));
  // The raw pixels stay as loaded, so each adjustment can start from them and not from the result
  // of the last one.
  EXPECT_EQ(PaperBytes(*item->GetRawData()), (std::vector<uint8_t>{0, 200, 10, 20}));
  FLibrary->AdjustActiveItem(0.5f, 0, 0, true);
  // Half of the raw width of 4.
  EXPECT_EQ(FLibrary->GetActiveItemData()->Width(), 2);
}

TEST_F(PaperLibrary, AdjustWithoutAnActivePaperSendsNothing) {
  // The values differ from the defaults, so it is the lack of an active paper that keeps the
  // messenger silent.
  FLibrary->AdjustActiveItem(2.0f, 10, 10, true);
  EXPECT_TRUE(FMessenger->Sent().empty());
}

} // namespace
