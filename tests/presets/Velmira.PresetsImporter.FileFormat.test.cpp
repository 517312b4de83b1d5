/*
 * Imports single preset files into captured, imagestamp, shape and gradient libraries, then checks
 * the reported item names and the files left in the user's folder. The fixture keeps Standard,
 * User and Outside branches in one temporary directory; a test writes its source to Outside, so a
 * copy in User can only come from the import. The library and the format importer must be given
 * the same user folder. One test goes through the dispatching importer, the others call a format
 * directly.
 */
#include "presets/Velmira.PresetsImporter.FileFormat.h"

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.CustomShapeLibrary.h"
#include "presets/Velmira.GradientLibrary.h"
#include "presets/Velmira.ImagestampLibrary.h"
#include "presets/Velmira.PresetsImporter.CBRFormat.h"
#include "presets/Velmira.PresetsImporter.GRDFormat.h"
#include "presets/Velmira.PresetsImporter.IMSFormat.h"
#include "presets/Velmira.PresetsImporter.VSHFormat.h"
#include "presets/Velmira.PresetsImporter.h"
#include "tests/presets/CBRTestFiles.h"
#include "tests/presets/PresetKindsTestFiles.h"
#include "tests/presets/VSHTestFiles.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace FileFormatTests {

// Hidden files are listed too, so a leftover that is merely hidden still fails a comparison.
// Sorting by name makes the lists comparable, and a folder that doesn't exist gives an empty list.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

class SingleFileImport : public ::testing::Test {
protected:
  // Googletest builds a new fixture for each test, so every test starts with an empty directory,
  // which is deleted with its contents afterwards.
  QTemporaryDir FDir;
  std::shared_ptr<TStandardResources> FResources = std::make_shared<TStandardResources>();
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TStandInLocalization> FLocalization = std::make_shared<TStandInLocalization>();

  QString User(const char* kind) const { return FDir.filePath(QStringLiteral("User/%1").arg(QLatin1String(kind))); }
  TPresetFileFolders Folders(const char* kind) const {
    return {FDir.filePath(QStringLiteral("Standard/%1").arg(QLatin1String(kind))), User(kind)};
  }
  // Creates the parent folder before writing. A failed write is recorded with EXPECT because
  // ASSERT can't be used in a function that returns a value; the test then goes on with the path.
  QString Source(const QString& name, const QByteArray& bytes) {
    const QString file = FDir.filePath(QStringLiteral("Outside/%1").arg(name));
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(WriteTestFile(file, bytes));
    return file;
  }
};

TEST_F(SingleFileImport, ACopyNamedLikeTheUsersOwnFileAlwaysGetsANumber) {
  const auto library = std::make_shared<TCapturedLibrary>(FResources, FMessenger, FLocalization, Folders("Captured"));
  TPresetsImporter importer({std::make_shared<TPresetsImporterCBRFormat>(library, User("Captured"))});
  const QString source = Source(QStringLiteral("Custom Captured.cbr"),
                                TestCBRFile({{2, 2, 1, BrushA, 0, QStringLiteral("one")}}));
  EXPECT_EQ(importer.Import(source).Captured, QStringList({QStringLiteral("one")}));
  // No file of this name was in the user's folder, yet the first copy already carries _1: the
  // plain name is kept for the user's own file. The second import finds _1 taken and gets _2.
  EXPECT_EQ(FilesIn(User("Captured")), QStringList({QStringLiteral("Custom Captured_1.cbr")}));
  // Item names and file names are numbered separately: the item becomes "one (1)" while its file
  // becomes "Custom Captured_2.cbr".
  EXPECT_EQ(importer.Import(source).Captured, QStringList({QStringLiteral("one (1)")}));
  EXPECT_EQ(FilesIn(User("Captured")),
            QStringList({QStringLiteral("Custom Captured_1.cbr"), QStringLiteral("Custom Captured_2.cbr")}));
  // The dispatch is by extension in any case; a missing file copies nothing.
  EXPECT_TRUE(importer.Import(FDir.filePath(QStringLiteral("Outside/missing.CBR"))).IsEmpty());
  EXPECT_EQ(FilesIn(User("Captured")).size(), 2);
}

TEST_F(SingleFileImport, AnOldImagestampFileIsCopiedInTheCurrentVersionAndTheSourceStaysAsItWas) {
  const auto library = std::make_shared<TImagestampLibrary>(FResources, FMessenger, FLocalization, Folders("Imagestamps"));
  TPresetsImporterIMSFormat format(library, User("Imagestamps"));
  QByteArray old = TestHeader("IMS", 20, 1);
  old.append(TestNameField(QStringLiteral("old")));
  for (const uint32_t value : {2u, 2u, 1u, 1u, 4u})
    AppendLittle(old, value, 4);
  old.append(CountingBytes(16));
  const QString source = Source(QStringLiteral("Brushes.ims"), old);
  EXPECT_EQ(format.Import(source).Imagestamp, QStringList({QStringLiteral("old")}));
  EXPECT_EQ(ReadTestFile(source), old);
  const QByteArray copy = ReadTestFile(QDir(User("Imagestamps")).filePath(QStringLiteral("Brushes.ims")));
  ASSERT_GE(copy.size(), 4);
  // The version byte follows the three letters of the signature. The source was built with 20 and
  // the copy must hold 40, so the file is written anew and not copied byte for byte. The size
  // check above guards this index.
  EXPECT_EQ(uint8_t(copy[3]), 40);
  EXPECT_EQ(FilesIn(User("Imagestamps")), QStringList({QStringLiteral("Brushes.ims")}));
}

TEST_F(SingleFileImport, FilesOfAnotherKindOrVersionAndFilesWithoutItemsLeaveNothing) {
  const auto shapes = std::make_shared<TCustomShapeLibrary>(FResources, FMessenger, FLocalization, Folders("Custom Shapes"));
  TPresetsImporterVSHFormat vsh(shapes, User("Custom Shapes"));
  // Both sources end in .vsh, so the extension can't be what rejects them: the first has another
  // version, the second holds CBR content.
  EXPECT_TRUE(vsh.Import(Source(QStringLiteral("old.vsh"), TestVSHFile({}, 1, 0))).IsEmpty());
  EXPECT_TRUE(vsh.Import(Source(QStringLiteral("other.vsh"), TestCBRFile({}))).IsEmpty());
  // Accepts a folder that was never created as well as one that is empty.
  EXPECT_FALSE(QFileInfo::exists(User("Custom Shapes")) && !FilesIn(User("Custom Shapes")).isEmpty());

  const auto captured = std::make_shared<TCapturedLibrary>(FResources, FMessenger, FLocalization, Folders("Captured"));
  TPresetsImporterCBRFormat cbr(captured, User("Captured"));
  EXPECT_TRUE(cbr.Import(Source(QStringLiteral("empty.cbr"), TestCBRFile({}))).IsEmpty());
  EXPECT_TRUE(FilesIn(User("Captured")).isEmpty());
}

TEST_F(SingleFileImport, AGradientFileImportedTwiceGetsNewIdsAndNamesTheSecondTime) {
  const auto library =
      std::make_shared<TGradientLibrary>(FResources, FMessenger, nullptr, FLocalization, Folders("Gradients"));
  TPresetsImporterGRDFormat format(library, User("Gradients"));
  // A fixed id makes the two imports tell apart: the first keeps it, the second must get a
  // different one that isn't null, since the library already holds an item with this id.
  const QUuid id(0x12345678, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  QByteArray bytes = TestHeader("GRD", 50, 1);
  bytes.append(TestGRDEntry(0, 0, 0, 1, id, QStringLiteral("Sunset"), {TTestGRDSegment{}}));
  const QString source = Source(QStringLiteral("Sunset.GRD"), bytes);
  EXPECT_EQ(format.Import(source).Gradient, QStringList({QStringLiteral("Sunset")}));
  EXPECT_EQ(format.Import(source).Gradient, QStringList({QStringLiteral("Sunset (1)")}));
  ASSERT_EQ(library->Count(), 2);
  EXPECT_EQ(library->GetItemID(0), id);
  EXPECT_NE(library->GetItemID(1), id);
  EXPECT_FALSE(library->GetItemID(1).isNull());
  // The number goes before the extension, whose upper case is kept.
  EXPECT_EQ(FilesIn(User("Gradients")), QStringList({QStringLiteral("Sunset.GRD"), QStringLiteral("Sunset_1.GRD")}));
}

}  // namespace FileFormatTests
