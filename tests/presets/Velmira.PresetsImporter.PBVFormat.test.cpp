/*
 * Builds zip packages of brush variants, imports them into a temporary brush library and checks
 * the reported lines, the files written and the library items created. The fixture connects one
 * importer to a brush library, a captured library and a localization that translates a single
 * name, so tests can inspect each after an import. Packages lie outside the user's brushes folder
 * and so never show up in its listing. Besides the normal layout, the tests cover bad names, a
 * linked folder, false sizes, entries over the limits and stored sample packages.
 */
#include "presets/Velmira.PresetsImporter.PBVFormat.h"

#include "core/base/Core.Exception.h"
#include "platform/Velmira.PreviewImaging.h"
#include "platform/Velmira.ZipArchive.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.PBVFile.h"
#include "presets/Velmira.PresetsImporter.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FolderListing.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace PBVFormatTests {

// Goes through a temporary file because the kit writes variants to disk. The default id is
// evaluated at each call, so two calls without an id give different variants. If the file can't be
// opened the result is empty.
QByteArray VariantXml(const QString& name, const QUuid& id = QUuid::createUuid()) {
  QTemporaryDir dir;
  const QString file = TBrushLibraryKit::WriteVariant(dir.path(), QStringLiteral("v.xml"), id, name);
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A width × 1 picture whose pixels have the given red values (green and blue differ).
QByteArray Picture(const char* format, std::initializer_list<int> reds, QImage::Format imageFormat = QImage::Format_RGB32) {
  QImage image(int(reds.size()), 1, QImage::Format_RGB32);
  int x = 0;
  for (int red : reds)
    image.setPixel(x++, 0, qRgb(red, 7, 9));
  // Colours are set in RGB32 first and converted afterwards, so a Grayscale8 picture holds gray
  // levels computed from all three channels, not the given red values.
  image = image.convertToFormat(imageFormat);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // JPG is lossy, so exact pixel values can only be checked on a BMP.
  image.save(&buffer, format);
  return bytes;
}

class PBVFormat : public ::testing::Test {
protected:
  // Must stay the first member: members are initialized in order of declaration, and the folder,
  // the captured library and the importer below are all built from the kit.
  TBrushLibraryKit FKit;
  QString FUser = FKit.UserFolder();
  // Translates only "Ink", to "Tinte", and returns any other text unchanged. A stored category
  // name can thus be told from the one shown to the user.
  std::shared_ptr<TStandInLocalization> FLocalization = std::make_shared<TStandInLocalization>(
      [](const QString& text) { return text == QStringLiteral("Ink") ? QStringLiteral("Tinte") : text; });
  std::shared_ptr<TCapturedLibrary> FCaptured = std::make_shared<TCapturedLibrary>(
      FKit.Resources, std::make_shared<TTestMessenger>(), FLocalization,
      TPresetFileFolders{FKit.Dir.filePath(QStringLiteral("Standard/Captured")), FKit.Dir.filePath(QStringLiteral("User/Captured"))});
  std::shared_ptr<TPresetsImporterPBVFormat> FFormat = std::make_shared<TPresetsImporterPBVFormat>(TPresetsImporterPBVServices{
      FKit.Library, FCaptured, FLocalization, std::make_shared<TPreviewImaging>(), std::make_shared<TZipArchives>(), FUser,
      QStringLiteral("1.0")});

  // Writes the package to the root of the kit's directory, beside the User branch, and returns its
  // full path.
  QString Package(const QString& name, const TZipPackageBuilder& builder) {
    const QString file = FKit.Dir.filePath(name);
    EXPECT_TRUE(builder.Write(file));
    return file;
  }

  // Compares the stored name, not the translated one, and with case: "Ink" is found where "Tinte"
  // is not. Returns null if there is no such category.
  std::shared_ptr<IBrushCategory> Category(const QString& name) {
    for (const auto& category : FKit.Library->Categories())
      if (category->GetName() == name)
        return category;
    return nullptr;
  }
};

TEST_F(PBVFormat, DispatchTakesPackagesByExtensionInAnyCaseAndNothingElse) {
  TPresetsImporter importer({FFormat});
  const TZipPackageBuilder builder = TZipPackageBuilder().Add(QStringLiteral("Pencils\\Chalk.xml"), VariantXml("Chalk"));
  EXPECT_EQ(importer.Import(Package(QStringLiteral("Brushes.PBV"), builder)).Brushes.size(), 1);
  EXPECT_EQ(importer.Import(Package(QStringLiteral("brushes.pbv"), builder)).Brushes.size(), 1);
  // The same content as in the two packages before, so only the extension can be why nothing is
  // imported.
  EXPECT_TRUE(importer.Import(Package(QStringLiteral("brushes.zip"), builder)).IsEmpty());
  EXPECT_TRUE(importer.Import(FKit.Dir.filePath(QStringLiteral("missing.pbv"))).IsEmpty());
  EXPECT_TRUE(importer.Import(FKit.Dir.filePath(QStringLiteral("noextension"))).IsEmpty());
  // Here the extension fits but the content is no zip archive: the result is empty and no
  // exception is thrown.
  QFile text(FKit.Dir.filePath(QStringLiteral("text.pbv")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a package");
  text.close();
  EXPECT_TRUE(importer.Import(text.fileName()).IsEmpty());
}

TEST_F(PBVFormat, ImportsCategoriesVariantsAndImagesAsThePackageLaysThemOut) {
  ASSERT_TRUE(QDir().mkpath(FUser));
  // This file is there before the import and holds "mine", so the package's own Acrylic.jpg must
  // not replace it.
  QFile acrylic(QDir(FUser).filePath(QStringLiteral("Acrylic.jpg")));
  ASSERT_TRUE(acrylic.open(QIODevice::WriteOnly));
  acrylic.write("mine");
  acrylic.close();
  const QByteArray chalk = VariantXml("Chalk");
  // The entries mix both path separators. Root.xml lies in no folder and so has no category; Thick
  // has a JPG and a BMP whose name differs in case; tinted.xml holds a variant with another name,
  // Pink.
  const TZipPackageBuilder builder = TZipPackageBuilder()
                                         .Add(QStringLiteral("Acrylic.jpg"), Picture("JPG", {1, 2}))
                                         .Add(QStringLiteral("Pencils.jpg"), Picture("JPG", {1, 2}))
                                         .Add(QStringLiteral("Pencils\\Chalk.xml"), chalk)
                                         .Add(QStringLiteral("Root.xml"), VariantXml("Root"))
                                         .Add(QStringLiteral("Oil.Paint/Thick.xml"), VariantXml("Thick"))
                                         .Add(QStringLiteral("Oil.Paint/Thick.jpg"), Picture("JPG", {200, 200}))
                                         .Add(QStringLiteral("Oil.Paint/THICK.BMP"), Picture("BMP", {10, 20, 30}))
                                         .Add(QStringLiteral("tinte\\tinted.xml"), VariantXml("Pink"))
                                         .Add(QStringLiteral("tinte\\tinted.bmp"), Picture("BMP", {5}, QImage::Format_Grayscale8));
  // The category has to exist before the import, or the folder "tinte" would have nothing to be
  // matched with.
  FKit.Library->GetOrCreateCategory(QStringLiteral("Ink"));

  const TPresetsImporterResult first = FFormat->Import(Package(QStringLiteral("one.pbv"), builder));
  QStringList lines = first.Brushes;
  lines.sort();
  // Three of the four XML entries become variants. The variant name comes from inside the XML, so
  // tinted.xml is reported as "Pink", the category is shown translated, and the point in
  // "Oil.Paint" has become an underscore.
  EXPECT_EQ(lines, QStringList({QStringLiteral("\"Chalk\" in category \"Pencils\""),
                                QStringLiteral("\"Pink\" in category \"Tinte\""),
                                QStringLiteral("\"Thick\" in category \"Oil_Paint\"")}));
  QFile kept(acrylic.fileName());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("mine"));
  EXPECT_TRUE(QFileInfo::exists(QDir(FUser).filePath(QStringLiteral("Pencils.jpg"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(FUser).filePath(QStringLiteral("Root.xml"))));
  // Only the folder is mapped: the file keeps its own name, though it holds the folder's.
  EXPECT_EQ(FolderListing(QDir(FUser).filePath(QStringLiteral("Ink"))), QStringList({QStringLiteral("tinted.xml")}));
  EXPECT_TRUE(QFileInfo(QDir(FUser).filePath(QStringLiteral("Oil_Paint"))).isDir());
  // The captured images became library items and are not left as files.
  EXPECT_EQ(FolderListing(QDir(FUser).filePath(QStringLiteral("Oil_Paint"))), QStringList({QStringLiteral("Thick.xml")}));

  const std::shared_ptr<IBrushCategory> oil = Category(QStringLiteral("Oil_Paint"));
  ASSERT_TRUE(oil);
  ASSERT_EQ(oil->Variants().size(), 1u);
  const TBrushVariantPresets presets = oil->Variants()[0]->GetPresets();
  // The variant refers to its tip by id alone, and that id has to lead to an item in the captured
  // library.
  EXPECT_TRUE(presets.CapturedName.isEmpty());
  const std::shared_ptr<ICapturedItem> tip = FCaptured->GetItem(presets.CapturedId);
  ASSERT_TRUE(tip);
  const std::shared_ptr<const TPaintCoreBuffer> bits = tip->GetData();
  // Three pixels show that the BMP was taken, as the JPG is only two wide.
  ASSERT_EQ(bits->Width(), 3);
  // The bytes are 10, 20 and 30, the red values of the BMP; its green and blue are 7 and 9
  // throughout, so another channel or an average would not match.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bits->Data()), 3), QByteArray("\x0a\x14\x1e", 3));
  // A gray BMP is decoded into 32 bits like any other picture.
  const std::shared_ptr<IBrushCategory> ink = Category(QStringLiteral("Ink"));
  ASSERT_TRUE(ink);
  ASSERT_EQ(ink->Variants().size(), 1u);
  ASSERT_TRUE(FCaptured->GetItem(ink->Variants()[0]->GetPresets().CapturedId));

  // The same variants with the same ids are imported again and none is skipped. Chalk.xml is
  // already taken, so the second file becomes Chalk_1.xml, and the category then holds both.
  const TPresetsImporterResult second = FFormat->Import(Package(QStringLiteral("two.pbv"), builder));
  EXPECT_EQ(second.Brushes.size(), 3);
  EXPECT_EQ(FolderListing(QDir(FUser).filePath(QStringLiteral("Pencils"))),
            QStringList({QStringLiteral("Chalk.xml"), QStringLiteral("Chalk_1.xml")}));
  EXPECT_EQ(Category(QStringLiteral("Pencils"))->Variants().size(), 2u);
}

TEST_F(PBVFormat, AFolderCarryingTheTranslatedNameOfACategoryFillsThatCategory) {
  // Both folder spellings below, "TINTE" and "tinte", differ in case from the translation "Tinte".
  // They must still end up in the one category stored as "Ink", where the picture also meets its
  // variant.
  FKit.Library->GetOrCreateCategory(QStringLiteral("Ink"));
  const TPresetsImporterResult result = FFormat->Import(Package(
      QStringLiteral("de.pbv"), TZipPackageBuilder()
                                    .Add(QStringLiteral("TINTE\\Pen.xml"), VariantXml("Pen"))
                                    .Add(QStringLiteral("tinte\\pen.jpg"), Picture("JPG", {128, 128}))));
  EXPECT_EQ(result.Brushes, QStringList({QStringLiteral("\"Pen\" in category \"Tinte\"")}));
  ASSERT_EQ(Category(QStringLiteral("Ink"))->Variants().size(), 1u);
  EXPECT_FALSE(Category(QStringLiteral("TINTE")));
}

TEST_F(PBVFormat, WhatDoesNotBecomeAVariantIsRemovedWithTheFoldersItLeftEmpty) {
  // Only Chalk is a complete variant. The others fail for different reasons: malformed XML, an
  // empty variant name, content that isn't XML, and a file name with nothing before the extension.
  const TPresetsImporterResult result = FFormat->Import(Package(
      QStringLiteral("broken.pbv"), TZipPackageBuilder()
                                        .Add(QStringLiteral("Pencils\\Chalk.xml"), VariantXml("Chalk"))
                                        .Add(QStringLiteral("Pencils\\broken.xml"), "<not a variant")
                                        .Add(QStringLiteral("Pencils\\nameless.xml"), VariantXml(QString()))
                                        .Add(QStringLiteral("Junk\\junk.xml"), "junk")
                                        .Add(QStringLiteral("Junk\\.xml"), VariantXml("Hidden"))));
  EXPECT_EQ(result.Brushes, QStringList({QStringLiteral("\"Chalk\" in category \"Pencils\"")}));
  // The listing includes folders, so it also shows that Junk was removed once it held nothing,
  // while Pencils stays because of Chalk.xml.
  EXPECT_EQ(FolderListing(FUser), QStringList({QStringLiteral("Pencils"), QStringLiteral("Pencils/Chalk.xml")}));
}

TEST_F(PBVFormat, HostileNamesWriteNothingOutsideTheBrushesFolder) {
  // The whole root is listed, not just the brushes folder. That folder lies two levels down as
  // User/Brushes, so "..\..\evil.xml" would land in the root and show up here.
  const QString root = FKit.Dir.path();
  // Created before the first listing, so that the folder itself doesn't count as a change made by
  // the import.
  ASSERT_TRUE(QDir().mkpath(FUser));
  const QStringList before = FolderListing(root);
  // Covers climbing with either separator, absolute and drive paths, and a folder too deep. The
  // last name would resolve to a place inside the brushes folder, yet it is not imported either.
  const QString hostile[] = {QStringLiteral("..\\..\\evil.xml"), QStringLiteral("a/../../evil.xml"),
                             QStringLiteral("a\\b\\c.xml"),     QStringLiteral("/abs/evil.xml"),
                             QStringLiteral("C:\\evil.xml"),    QStringLiteral("..\\evil.jpg"),
                             QStringLiteral("../evil.xml"),     QStringLiteral("a\\..\\evil.xml")};
  TZipPackageBuilder builder;
  for (const QString& name : hostile)
    builder.Add(name, VariantXml("Evil"));
  // A good entry after the bad ones shows that they are passed over and don't end the import.
  builder.Add(QStringLiteral("Good\\Fine.xml"), VariantXml("Fine"));
  const QString package = Package(QStringLiteral("hostile.pbv"), builder);
  QStringList expected = before;
  expected << QStringLiteral("hostile.pbv") << QStringLiteral("User/Brushes/Good") << QStringLiteral("User/Brushes/Good/Fine.xml");
  expected.sort();

  const TPresetsImporterResult result = FFormat->Import(package);
  EXPECT_EQ(result.Brushes, QStringList({QStringLiteral("\"Fine\" in category \"Good\"")}));
  QStringList after = FolderListing(root);
  // Drops only JPG files exactly two folders down, such as User/Brushes/x.jpg, where category
  // pictures belong. One in the root or directly in User has fewer slashes, stays in the list and
  // fails the comparison.
  after.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".jpg")) && name.count(u'/') == 2; });
  EXPECT_EQ(after, expected);
}

TEST_F(PBVFormat, ACategoryFolderThatIsALinkIsNotWrittenThrough) {
  const QString outside = FKit.Dir.filePath(QStringLiteral("Outside"));
  ASSERT_TRUE(QDir().mkpath(outside));
  ASSERT_TRUE(QDir().mkpath(FUser));
  ASSERT_TRUE(QFile::link(outside, QDir(FUser).filePath(QStringLiteral("Linked"))));
  const TPresetsImporterResult result = FFormat->Import(
      Package(QStringLiteral("link.pbv"), TZipPackageBuilder().Add(QStringLiteral("Linked\\x.xml"), VariantXml("X"))));
  EXPECT_TRUE(result.IsEmpty());
  EXPECT_TRUE(FolderListing(outside).isEmpty());
}

TEST_F(PBVFormat, ALyingSizeEndsTheImportAndLeavesNothingBehind) {
  const QString package = Package(QStringLiteral("lying.pbv"), TZipPackageBuilder()
                                                                   .Add(QStringLiteral("Good\\A.xml"), VariantXml("A"))
                                                                   .Add(QStringLiteral("Good\\B.xml"), VariantXml("B"), true));
  // Declares 3 MiB (3 << 20 is 3145728 bytes) for an entry that really holds one small variant.
  ASSERT_TRUE(TZipPackageBuilder::PatchDeclaredSize(package, QStringLiteral("Good\\B.xml"), 3 << 20));
  EXPECT_THROW(FFormat->Import(package), EVelmiraError);
  // A.xml is valid and comes before the bad entry, so these two checks show that neither its file
  // nor its category outlives the exception.
  EXPECT_TRUE(FolderListing(FUser).isEmpty());
  EXPECT_TRUE(FKit.Library->Categories().empty());
}

TEST_F(PBVFormat, EntriesOverTheBoundsAreRefused) {
  TZipPackageBuilder many;
  // The loop includes its upper bound and so adds MaxEntries + 1 entries, one more than allowed.
  for (int64_t i = 0; i <= TPBVFile::MaxEntries; ++i)
    many.Add(QStringLiteral("Many\\%1.xml").arg(i), {}, true);
  EXPECT_THROW(FFormat->Import(Package(QStringLiteral("many.pbv"), many)), EVelmiraError);
  EXPECT_FALSE(QFileInfo::exists(QDir(FUser).filePath(QStringLiteral("Many"))));

  QByteArray large = VariantXml("Large");
  // The spaces go right behind the XML declaration, where white space is allowed. The document
  // stays well formed, and with MaxXmlSize spaces on top of its own text only its size can be the
  // reason for refusal.
  large.insert(large.indexOf("?>") + 2, QByteArray(TPBVFile::MaxXmlSize, ' '));
  EXPECT_THROW(FFormat->Import(Package(QStringLiteral("large.pbv"),
                                       TZipPackageBuilder().Add(QStringLiteral("Large\\l.xml"), large))),
               EVelmiraError);
  EXPECT_TRUE(FolderListing(FUser).isEmpty());
}

TEST_F(PBVFormat, TheFuzzSeedsImportWhatTheyCarry) {
  // The packages are read from the test data folder. All imports below share one library that
  // keeps filling up, so only the reported lines are compared, not the files.
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.PresetsImporter.PBVFormat"));
  QStringList lines = FFormat->Import(corpus.filePath(QStringLiteral("seed-package.pbv"))).Brushes;
  lines.sort();
  EXPECT_EQ(lines, QStringList({QStringLiteral("\"Chalk\" in category \"Pencils\""),
                                QStringLiteral("\"Thick\" in category \"Oil_Paint\"")}));
  EXPECT_EQ(FFormat->Import(corpus.filePath(QStringLiteral("seed-hostile.pbv"))).Brushes,
            QStringList({QStringLiteral("\"Fine\" in category \"Good\"")}));
  EXPECT_EQ(FFormat->Import(corpus.filePath(QStringLiteral("seed-stored.pbv"))).Brushes.size(), 2);
  // A wrong size throws, while a file that is no zip archive at all just gives an empty result;
  // callers have to handle both.
  EXPECT_THROW(FFormat->Import(corpus.filePath(QStringLiteral("broken-lying-size.pbv"))), EVelmiraError);
  EXPECT_TRUE(FFormat->Import(corpus.filePath(QStringLiteral("broken-not-a-zip.pbv"))).IsEmpty());
}

// The second argument supplies the extension of the result, whatever the name had. "my.brush.xml"
// with ".bmp" gives "my.bmp": all from the first point on is replaced. Characters not valid in a
// file name become underscores, so "a:b?" turns into "a_b_". With nothing before the point the
// result is empty, not a bare extension.
TEST(PBVExpandFileName, MakesTheBaseNameValidAndReplacesWhatFollowsAPointInIt) {
  EXPECT_EQ(PBVExpandFileName(QStringLiteral("Chalk.xml"), QStringLiteral(".xml")), QStringLiteral("Chalk.xml"));
  EXPECT_EQ(PBVExpandFileName(QStringLiteral("a:b?.xml"), QStringLiteral(".xml")), QStringLiteral("a_b_.xml"));
  EXPECT_EQ(PBVExpandFileName(QStringLiteral("my.brush.xml"), QStringLiteral(".bmp")), QStringLiteral("my.bmp"));
  EXPECT_EQ(PBVExpandFileName(QStringLiteral(".xml"), QStringLiteral(".xml")), QString());
}

}  // namespace PBVFormatTests
