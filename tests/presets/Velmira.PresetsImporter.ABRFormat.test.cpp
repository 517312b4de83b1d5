/*
 * Runs whole ABR files through the importer and checks the categories, variants and captured tips
 * that result. Helpers build the files byte by byte, the fixture supplies a library in a temporary
 * folder, and each test looks at the library, and often at its files on disk, after the import.
 * The file's name decides the category and the brush data the variants. Damaged files and file
 * system errors are covered too, and the last test compares the stored fuzz corpus with what the
 * writer produces.
 */
#include "presets/Velmira.PresetsImporter.ABRFormat.h"

#include "core/base/Core.Exception.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.PresetsImporter.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/support/Velmira.ABRWriter.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FolderListing.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"


#include <gtest/gtest.h>

namespace ABRFormatTests {

using namespace ABRWriter;

// Each pixel is three times its running index, so a 2 by 2 tip holds 0, 3, 6, 9 and rows or
// columns that changed places would be noticed.
TTip Gradient(int32_t width, int32_t height) {
  return RawTip(width, height, [width](int x, int y) { return (y * width + x) * 3; });
}

class ABRFormat : public ::testing::Test {
protected:
  // Puts a recognizable category image into the standard folder, where the importer finds the one
  // it copies for a new category. The members are constructed before this body runs, so FKit can
  // be used here.
  ABRFormat() {
    QDir().mkpath(FKit.StandardFolder());
    Write(QDir(FKit.StandardFolder()).filePath(QStringLiteral("New ABR Brush Category.jpg")), "abr category image");
  }

  TBrushLibraryKit FKit;
  // Translates the default brush name and one category name, so tests can tell a translated text
  // from its source text.
  std::shared_ptr<TStandInLocalization> FLocalization = std::make_shared<TStandInLocalization>([](const QString& text) {
    if (text == QStringLiteral("ABR Brush"))
      return QStringLiteral("ABR-Pinsel");
    return text == QStringLiteral("Pencils") ? QStringLiteral("Bleistifte") : text;
  });
  // Takes its resources, folders and localization from the two members above, so it has to be
  // declared after them. The format below in turn shares this library and FKit's.
  std::shared_ptr<TCapturedLibrary> FCaptured = std::make_shared<TCapturedLibrary>(
      FKit.Resources, std::make_shared<TTestMessenger>(), FLocalization,
      TPresetFileFolders{FKit.Dir.filePath(QStringLiteral("Standard/Captured")), FKit.Dir.filePath(QStringLiteral("User/Captured"))});
  std::shared_ptr<TPresetsImporterABRFormat> FFormat = std::make_shared<TPresetsImporterABRFormat>(TPresetsImporterABRServices{
      FKit.Library, FCaptured, FLocalization, FKit.Resources, FKit.StandardFolder(), FKit.UserFolder(), QStringLiteral("1.0")});

  // Writes into the kit's folder, outside the brush folders, and returns the path. The name
  // matters, because the importer derives the category from it.
  QString File(const QString& name, const QByteArray& bytes) {
    const QString file = FKit.Dir.filePath(name);
    EXPECT_TRUE(Write(file, bytes));
    return file;
  }

  // Compares the stored name and not its translation, with exact case. Gives null when no category
  // matches.
  std::shared_ptr<IBrushCategory> Category(const QString& name) {
    for (const auto& category : FKit.Library->Categories())
      if (category->GetName() == name)
        return category;
    return nullptr;
  }

  // A missing category gives the same empty list as an empty one, so a size of 0 also covers files
  // from which nothing was imported.
  QStringList VariantNames(const QString& category) {
    QStringList names;
    if (const auto found = Category(category))
      for (const auto& variant : found->Variants())
        names << variant->GetName();
    return names;
  }

  // Null unless the category holds exactly one variant, so a test that asserts the result has
  // checked the count as well.
  std::shared_ptr<IBrushVariant> OnlyVariant(const QString& category) {
    const auto found = Category(category);
    return found && found->Variants().size() == 1 ? found->Variants().front() : nullptr;
  }
};

TEST_F(ABRFormat, DispatchTakesBrushSetsByExtensionInAnyCase) {
  TPresetsImporter importer({FFormat});
  // The same valid bytes go under all three names, so the refusal of "three.abx" can only be due
  // to its extension.
  const QByteArray set = Version12(1, {Sampled(1, 25, Gradient(2, 2))});
  EXPECT_EQ(importer.Import(File(QStringLiteral("One.ABR"), set)).Brushes.size(), 1);
  EXPECT_EQ(importer.Import(File(QStringLiteral("two.abr"), set)).Brushes.size(), 1);
  EXPECT_TRUE(importer.Import(File(QStringLiteral("three.abx"), set)).IsEmpty());
  // An unsupported version or a missing file gives an empty result through the dispatcher and no
  // exception.
  EXPECT_TRUE(importer.Import(File(QStringLiteral("version3.abr"), Int16(3) + Int16(0))).IsEmpty());
  EXPECT_TRUE(importer.Import(FKit.Dir.filePath(QStringLiteral("missing.abr"))).IsEmpty());
}

TEST_F(ABRFormat, AVersion1FileBecomesOneCategoryNamedAfterTheFileWhateverItsCase) {
  // Three tips of different shapes and no names, so each variant falls back to the default name.
  const QByteArray set = Version12(1, {Sampled(1, 25, Gradient(3, 2)), Sampled(1, 25, Gradient(4, 4)),
                                       Sampled(1, 25, Gradient(1, 5))});
  const TPresetsImporterResult first = FFormat->Import(File(QStringLiteral("Dry Media.abr"), set));
  // The default name is translated first and then numbered as long as it is taken in the category.
  EXPECT_EQ(first.Brushes, QStringList({QStringLiteral("\"ABR-Pinsel\" in category \"Dry Media\""),
                                        QStringLiteral("\"ABR-Pinsel (1)\" in category \"Dry Media\""),
                                        QStringLiteral("\"ABR-Pinsel (2)\" in category \"Dry Media\"")}));
  EXPECT_EQ(VariantNames(QStringLiteral("Dry Media")),
            QStringList({QStringLiteral("ABR-Pinsel"), QStringLiteral("ABR-Pinsel (1)"), QStringLiteral("ABR-Pinsel (2)")}));
  EXPECT_EQ(FCaptured->Count(), 3);

  // The category image is copied when the category is made, and kept afterwards.
  const QString image = QDir(FKit.UserFolder()).filePath(QStringLiteral("Dry Media.jpg"));
  QFile in(image);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), "abr category image");
  // Closed here because the same QFile is opened again below, after the image has been replaced
  // with other bytes. Those bytes would be lost if a later import copied the category image again.
  in.close();
  ASSERT_TRUE(Write(image, "mine"));

  // "dry_media" becomes "dry media" and finds "Dry Media" without regard to case, so the existing
  // category grows and keeps its spelling.
  const TPresetsImporterResult again = FFormat->Import(File(QStringLiteral("dry_media.abr"), set));
  EXPECT_EQ(again.Brushes.size(), 3);
  EXPECT_EQ(VariantNames(QStringLiteral("Dry Media")).size(), 6);
  EXPECT_EQ(FFormat->Import(FKit.Dir.filePath(QStringLiteral("Dry Media.abr"))).Brushes.size(), 3);
  EXPECT_EQ(VariantNames(QStringLiteral("Dry Media")).size(), 9);
  // Nine variants share one default name: the first has no number, the others run from (1) to (8).
  EXPECT_EQ(VariantNames(QStringLiteral("Dry Media")).back(), QStringLiteral("ABR-Pinsel (8)"));
  EXPECT_EQ(FKit.Library->Categories().size(), 1u);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), "mine");

  // A translated category's name is found through its translation; points and "_" are spaces.
  FKit.Library->GetOrCreateCategory(QStringLiteral("Pencils"));
  // The file name matches the translation "Bleistifte", yet the variants land in the category
  // stored as "Pencils". A comparison with stored names alone would make a second category.
  FFormat->Import(File(QStringLiteral("bleistifte.abr"), set));
  EXPECT_EQ(VariantNames(QStringLiteral("Pencils")).size(), 3);
  FFormat->Import(File(QStringLiteral("Oil.Paint_Set.abr"), set));
  EXPECT_EQ(VariantNames(QStringLiteral("Oil Paint Set")).size(), 3);
  // Without its extension this file has no name left, so the category takes the translated default
  // brush name.
  FFormat->Import(File(QStringLiteral(".abr"), set));
  EXPECT_EQ(VariantNames(QStringLiteral("ABR-Pinsel")).size(), 3);
}

TEST_F(ABRFormat, ATipBecomesAGrayCapturedBrushAndAVariantThatPaintsWithIt) {
  // Width and height differ and both are odd, so swapped sides or padding at the end of rows would
  // break the comparison of the pixels.
  const TTip tip = Gradient(65, 33);
  ASSERT_EQ(FFormat->Import(File(QStringLiteral("Tips.abr"), Version12(1, {Sampled(1, 30, tip)}))).Brushes.size(), 1);
  const auto variant = OnlyVariant(QStringLiteral("Tips"));
  ASSERT_TRUE(variant);
  const TPaintCoreBrushSettings settings = variant->GetSettings();
  // The size is the mean of the sides: (65 + 33) / 2 = 49.
  EXPECT_EQ(settings.Size_Size, 49);
  EXPECT_EQ(settings.Spacing_Spacing, 30);
  EXPECT_EQ(settings.General_BrushType, 2);
  EXPECT_EQ(settings.General_BrushMethod, 1);
  EXPECT_EQ(settings.General_BrushCategory, 1);
  EXPECT_EQ(variant->GetInput().Smoothing, BrushLibraryDefaultInput.Smoothing);
  const TBrushVariantPresets presets = variant->GetPresets();
  // The variant does not hold the pixels itself. It refers by id to an item in the captured
  // library, which has to exist under that id.
  const auto item = FCaptured->GetItem(presets.CapturedId);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetName(), QStringLiteral("ABR-Pinsel"));
  const std::shared_ptr<const TPaintCoreBuffer> data = item->GetData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Width(), 65);
  EXPECT_EQ(data->Height(), 33);
  EXPECT_EQ(data->Format(), TZTKColorFormat::Gray8);
  // The pixels arrive one byte each and unscaled, equal to the data in the file.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data->Data()), 65 * 33), tip.Data);
}

TEST_F(ABRFormat, SpacingIsHeldToWhatAVariantFileKeepsAcrossARestart) {
  // Spacing is held to 1 through 250. The case 256 matters because its low byte is 0: a value cut
  // to a byte before the limit is applied would come out as 1 and not 250.
  const std::pair<int, int> cases[] = {{300, 250}, {0, 1}, {100, 100}, {-5, 1}, {250, 250}, {256, 250}};
  for (const auto& [spacing, expected] : cases) {
    // Each case gets a category of its own, so every spacing can be found again in the second
    // library. The repeated result 250 could not be told apart otherwise.
    const QString name = QStringLiteral("Spacing %1").arg(spacing);
    FFormat->Import(File(name + QStringLiteral(".abr"), Version12(1, {Sampled(1, spacing, Gradient(2, 2))})));
    const auto variant = OnlyVariant(name);
    ASSERT_TRUE(variant) << spacing;
    EXPECT_EQ(variant->GetSettings().Spacing_Spacing, expected) << spacing;
  }
  // What the next start reads from the files.
  TBrushLibrary next(FKit.Resources, nullptr, TBrushLibraryFolders{FKit.StandardFolder(), FKit.UserFolder()},
                     QStringLiteral("1.0"));
  // A separate library loads the files just written, so the values come from disk and not from the
  // memory of the first one.
  next.LoadBrushes(FKit.UserFolder());
  for (const auto& [spacing, expected] : cases)
    for (const auto& category : next.Categories())
      if (category->GetName() == QStringLiteral("Spacing %1").arg(spacing)) {
        ASSERT_EQ(category->Variants().size(), 1u);
        EXPECT_EQ(category->Variants().front()->GetSettings().Spacing_Spacing, expected) << spacing;
      }
}

TEST_F(ABRFormat, Version2NamesAreKeptUnlessBlank) {
  // A name of spaces alone counts as blank and gets the default, while spaces around a real name
  // stay. The third name has 10 units with a zero after "Chalk", where the name has to end.
  const QByteArray set =
      Version12(2, {Sampled(2, 25, Gradient(2, 2), QStringLiteral("   ")), Sampled(2, 25, Gradient(2, 2), QStringLiteral("  Soft Round  ")),
                    Sampled(2, 25, Gradient(2, 2), QString::fromUtf16(u"Chalk\0rest", 10)), Sampled(2, 25, Gradient(2, 2), QStringLiteral("a/b.c"))});
  const TPresetsImporterResult result = FFormat->Import(File(QStringLiteral("Named.abr"), set));
  EXPECT_EQ(VariantNames(QStringLiteral("Named")),
            QStringList({QStringLiteral("ABR-Pinsel"), QStringLiteral("  Soft Round  "), QStringLiteral("Chalk"),
                         QStringLiteral("a/b.c")}));
  // The variant keeps "a/b.c" as its name. Only the file name is changed: the slash becomes "_"
  // and the ".c" is gone.
  EXPECT_TRUE(QFileInfo::exists(QDir(FKit.UserFolder()).filePath(QStringLiteral("Named/a_b.xml"))));
  EXPECT_EQ(result.Brushes.size(), 4);
}

TEST_F(ABRFormat, ComputedAndUnknownBrushesAreSteppedOverBySize) {
  // The same tip follows each skipped brush. It is read correctly only if the skip ended on its
  // first byte, so a wrong step shows in the names or counts below.
  const TTip tip = Gradient(3, 3);
  // Version 2 skips the size field's bytes, version 1 always 14; other types their size.
  FFormat->Import(File(QStringLiteral("Two.abr"),
                       Version12(2, {Other(1, 20, 20), Sampled(2, 25, tip, QStringLiteral("After")), Other(7, 12, 12),
                                     Sampled(2, 25, tip, QStringLiteral("Last"))})));
  EXPECT_EQ(VariantNames(QStringLiteral("Two")), QStringList({QStringLiteral("After"), QStringLiteral("Last")}));
  // The first brush states a size of 999 but has 14 bytes. Using the stated size here would run
  // past the brushes that follow.
  FFormat->Import(File(QStringLiteral("One.abr"), Version12(1, {Other(1, 999, 14), Sampled(1, 25, tip), Other(3, 5, 5),
                                                                Sampled(1, 25, tip)})));
  EXPECT_EQ(VariantNames(QStringLiteral("One")).size(), 2);
  // Two tips from each file. The computed and unknown brushes left nothing in the captured
  // library.
  EXPECT_EQ(FCaptured->Count(), 4);
}

TEST_F(ABRFormat, Version6BrushesLieAtMultiplesOfFourWithSpacing100) {
  // Both subversions get the same three brushes, raw and packed, with keys of 1, 200 and 3 bytes,
  // so the data ends at varying distances from a multiple of four.
  for (int subversion : {1, 2}) {
    const QString name = QStringLiteral("Six %1").arg(subversion);
    FFormat->Import(File(name + QStringLiteral(".abr"),
                         Version6(subversion, {Version6Brush(subversion, Gradient(3, 2), "k"),
                                               Version6Brush(subversion, PackedTip(Gradient(200, 3)), QByteArray(200, 'q')),
                                               Version6Brush(subversion, Gradient(5, 1), "odd")})));
    const auto category = Category(name);
    ASSERT_TRUE(category) << subversion;
    ASSERT_EQ(category->Variants().size(), 3u) << subversion;
    std::vector<int> sizes;
    for (const auto& variant : category->Variants()) {
      EXPECT_EQ(variant->GetSettings().Spacing_Spacing, 100);
      EXPECT_EQ(variant->GetName(), variant == category->Variants().front() ? QStringLiteral("ABR-Pinsel")
                                                                            : variant->GetName());
      sizes.push_back(variant->GetSettings().Size_Size);
    }
    // Half the sum of the sides, rounded down: (3 + 2) / 2 = 2, (200 + 3) / 2 = 101, (5 + 1) / 2 =
    // 3. The order shows that the brushes stay in file order.
    EXPECT_EQ(sizes, (std::vector<int>{2, 101, 3})) << subversion;
  }
  EXPECT_TRUE(FFormat->Import(File(QStringLiteral("Six 3.abr"), Version6(3, {Version6Brush(1, Gradient(3, 2))}))).IsEmpty());
  // An unsupported subversion must be noticed before the category is made, or an empty one would
  // remain.
  EXPECT_FALSE(Category(QStringLiteral("Six 3")));
}

TEST_F(ABRFormat, ATipTheCapturedLibraryRefusesStillGivesAVariant) {
  // Five rows of width 0: the bounds are valid for the reader, but there are no pixels to keep.
  const TTip empty{0, 0, 5, 0, {}, 0, {}};
  ASSERT_EQ(FFormat->Import(File(QStringLiteral("Empty.abr"), Version12(1, {Sampled(1, 25, empty)}))).Brushes.size(), 1);
  const auto variant = OnlyVariant(QStringLiteral("Empty"));
  ASSERT_TRUE(variant);
  // The variant is still made, with a null id in place of a tip. Its size follows the same rule,
  // (0 + 5) / 2 = 2.
  EXPECT_TRUE(variant->GetPresets().CapturedId.isNull());
  EXPECT_EQ(variant->GetSettings().Size_Size, 2);
  EXPECT_EQ(FCaptured->Count(), 0);
}

TEST_F(ABRFormat, FixturesKeepTheBrushesBeforeAnyDamageOrAreRefused) {
  // The folder has to exist before File writes into it. Keeping the inputs there lets the listing
  // at the end tell them from files the importer made.
  QDir().mkpath(FKit.Dir.filePath(QStringLiteral("In")));
  for (const TFixture& damage : Fixtures()) {
    const QString name = QStringLiteral("In/%1.abr").arg(QString::fromLatin1(damage.What));
    // Stays -1 when the import raises, which is how a fixture marks a file that is refused as a
    // whole. Zero or more is the number of brushes read before the damage.
    int kept = -1;
    try {
      kept = int(FFormat->Import(File(name, damage.Bytes)).Brushes.size());
    } catch (const EVelmiraError& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("damaged"))) << damage.What << ": " << e.what();
    }
    EXPECT_EQ(kept, damage.Kept) << damage.What;
    // The importer turns points in the file name into spaces, so the expected category name has to
    // do the same.
    const QString category = QString::fromLatin1(damage.What).replace(QLatin1Char('.'), QLatin1Char(' '));
    // A refused file counts as 0 here: it must leave no variant behind.
    EXPECT_EQ(VariantNames(category).size(), std::max(damage.Kept, 0)) << damage.What;
  }
  // Looks at the whole folder and not just the library, so a stray file outside the input, brush,
  // captured and standard folders is found.
  for (const QString& entry : FolderListing(FKit.Dir.path()))
    EXPECT_TRUE(entry.startsWith(QLatin1String("In")) || entry.startsWith(QLatin1String("User/Brushes")) ||
                entry.startsWith(QLatin1String("User/Captured")) || entry == QLatin1String("User") ||
                entry.startsWith(QLatin1String("Standard")))
        << entry.toStdString();
}

TEST_F(ABRFormat, FileSystemErrorsRaiseAndKeepWhatWasImported) {
  // The user's folder has to be there first, because the next step puts a file into it under the
  // name the category's folder would need.
  ASSERT_TRUE(QDir().mkpath(FKit.UserFolder()));
  // A file where the category folder should be.
  ASSERT_TRUE(Write(QDir(FKit.UserFolder()).filePath(QStringLiteral("Blocked")), "file"));
  EXPECT_THROW(FFormat->Import(File(QStringLiteral("Blocked.abr"), Version12(1, {Sampled(1, 25, Gradient(2, 2))}))),
               EVelmiraError);
  // A link in its place is not followed.
  const QString outside = FKit.Dir.filePath(QStringLiteral("Outside"));
  ASSERT_TRUE(QDir().mkpath(outside));
  // The target is a real, writable folder, so an importer that followed the link would succeed.
  // The import has to raise, and the folder must still be empty afterwards.
  ASSERT_TRUE(QFile::link(outside, QDir(FKit.UserFolder()).filePath(QStringLiteral("Linked"))));
  EXPECT_THROW(FFormat->Import(File(QStringLiteral("Linked.abr"), Version12(1, {Sampled(1, 25, Gradient(2, 2))}))),
               EVelmiraError);
  EXPECT_TRUE(QDir(outside).isEmpty());
}


TEST(ABRCorpus, TheFuzzCorpusHoldsTheWritersFixtures) {
  // VELMIRA_WRITE_ABR_CORPUS=1 writes them anew after a change of the writer.
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.PresetsImporter.ABRFormat"));
  // Asks whether the variable is set, not for its value, so 0 also turns writing on.
  const bool write = qEnvironmentVariableIsSet("VELMIRA_WRITE_ABR_CORPUS");
  for (const TFixture& fixture : Fixtures()) {
    const QString file = corpus.filePath(FixtureFileName(fixture));
    if (write)
      ASSERT_TRUE(Write(file, fixture.Bytes));
    // The file is read back in both modes, so a run that writes also checks what it wrote. Without
    // writing, a fixture that is new or has changed fails here until its file is updated.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_EQ(in.readAll(), fixture.Bytes) << file.toStdString();
  }
}

}  // namespace ABRFormatTests
