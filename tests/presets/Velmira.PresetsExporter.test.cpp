/*
 * Exports presets of several kinds through their format classes and checks the files that come
 * out, down to bytes, entry names and pixels. Most tests build a library in a temporary folder,
 * export from it by id, then read the file back through plain libzip or through a second, fresh
 * library, so that nothing left in the first can stand in for data the file lacks. Package tests
 * take their libraries from TProfile, paper tests from their own fixture. Both hand their export
 * call to one shared loop that injects save faults and compares the target's folder before and
 * after.
 */
#include "presets/Velmira.PresetsExporter.h"

#include "core/base/Core.Exception.h"
#include "platform/Velmira.PreviewImaging.h"
#include "platform/Velmira.ZipArchive.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.GradientLibrary.h"
#include "presets/Velmira.ImagestampLibrary.h"
#include "presets/Velmira.PresetsExporter.CBRFormat.h"
#include "presets/Velmira.PresetsExporter.GRDFormat.h"
#include "presets/Velmira.PresetsExporter.IMSFormat.h"
#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PaperLibrary.h"
#include "presets/Velmira.PresetsExporter.PAPFormat.h"
#include "presets/Velmira.PresetsExporter.PBVFormat.Captured.h"
#include "presets/Velmira.PresetsExporter.PBVFormat.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.h"
#include "core/Velmira.StandardResources.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>

#include <zip.h>

#include <gtest/gtest.h>

namespace PresetsExporterTests {

// Encodes a tiny single-color image in memory. The red value is the image's identity: equal values
// give equal bytes, so a test can compare an archive entry with a second call, while 10 and 250
// tell two images of the same name apart.
QByteArray Jpeg(int red) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(qRgb(red, 0, 0));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// Missing parent folders are made first, because QFile does not create them. ASSERT_TRUE needs a
// void function and leaves only this one, so the calling test runs on after a failed open.
void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as empty, so callers compare with non-empty bytes to tell a
// kept file from a lost one.
QByteArray ReadBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of a package by name, and its comment, read through libzip alone.
struct TPackage {
  // The map sorts by name, which makes the expected lists independent of the order inside the
  // archive. "Pencils.jpg" comes before "Pencils\Chalk.bmp" because the point sorts before the
  // backslash.
  std::map<QString, QByteArray> Entries;
  QString Comment;
  // Starts true and can only be turned off by an entry, so it stays true for a package without
  // entries. It says something only together with a check of the names.
  bool AllDeflated = true;
};

// Gives an empty package when the file is absent or libzip rejects it, so such a case shows up as
// a mismatch in the names rather than as an error here.
TPackage ReadPackage(const QString& fileName) {
  TPackage package;
  int error = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose headers disagree
  // does not open at all.
  zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive)
    return package;
  // The comment is taken raw, with its length, so its bytes are decoded here as UTF-8 and not
  // converted by libzip first.
  int length = 0;
  if (const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW))
    package.Comment = QString::fromUtf8(comment, length);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    // stat.size is the uncompressed size, so the buffer below has room for the whole entry before
    // it is read.
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    package.AllDeflated = package.AllDeflated && stat.comp_method == ZIP_CM_DEFLATE;
    QByteArray data(qsizetype(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    package.Entries[QString::fromUtf8(stat.name)] = data;
  }
  // Closes the archive without writing anything back. stat.name belongs to the archive, which is
  // why the names were copied into QStrings before this.
  zip_discard(archive);
  return package;
}

// The names come in the map's sorted order, so expected lists have to be written sorted.
QStringList Names(const TPackage& package) {
  QStringList names;
  for (const auto& [name, data] : package.Entries)
    names << name;
  return names;
}

// The height follows from the number of values: six values at width 3 make two rows, given top row
// first. The count must be a multiple of the width, since the copy writes every value whatever the
// division yields.
TPaintCoreBuffer Tip(std::initializer_list<uint8_t> values, int32_t width) {
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(width, int32_t(values.size()) / width, TZTKColorFormat::Gray8);
  std::copy(values.begin(), values.end(), buffer.Data());
  return buffer;
}

// Every injected failure of the save either raises, leaving the file byte-identical and nothing
// beside it, or completes the export: a close that failed after the data was synced, or a call
// the export never makes (libzip writes the archive's bytes itself).
void ExpectFailedExportsLeaveTheFile(const QString& target, const std::function<bool()>& exportOnce) {
  for (const TSaveFault& fault : SaveFaults) {
    // Taken anew for each fault, because a round that completes may change the target. The next
    // round has to be measured against that newer file and not against the first one.
    const TFolderState before = FolderState(target);
    TAtomicFileFaults faults(fault);
    bool raised = false;
    try {
      // The result is not looked at: a round counts as failed only when it raises. An exception of
      // another type is not caught and ends the test.
      exportOnce();
    } catch (const EVelmiraError&) {
      raised = true;
    }
    // After a raise the whole state must match. After a completed export the content may rightly
    // differ, so only the names are compared, which still reveals a leftover temporary file.
    if (raised)
      EXPECT_EQ(FolderState(target), before) << fault.Name;
    else
      EXPECT_EQ(FolderState(target).Names, before.Names) << fault.Name;
    // A fault that struck without a raise is accepted for the close call alone. Any other one
    // would mean that the export swallowed a failed save.
    EXPECT_TRUE(raised || !faults.Struck() || fault.Call == TSaveCall::Close) << fault.Name;
  }
}

// Two pointers cannot form a list of bytes, so the braces choose the vector's range constructor.
// The copy lets == compare contents.
std::vector<uint8_t> Bytes(const TPaintCoreBuffer& buffer) { return {buffer.Data(), buffer.Data() + buffer.Size()}; }

// A library of brushes and captured tips with its own folders, as a profile of its own has.
struct TProfile {
  // Must stay the first member: members are constructed in order of declaration, and Captured
  // takes its resources and folders from Kit and its localization from the member before it.
  TBrushLibraryKit Kit;
  std::shared_ptr<TStandInLocalization> Localization;
  std::shared_ptr<TCapturedLibrary> Captured;

  explicit TProfile(std::function<QString(const QString&)> translate = nullptr)
      : Localization(std::make_shared<TStandInLocalization>(std::move(translate))),
        Captured(std::make_shared<TCapturedLibrary>(
            Kit.Resources, std::make_shared<TTestMessenger>(), Localization,
            TPresetFileFolders{Kit.Dir.filePath(QStringLiteral("Standard/Captured")),
                               Kit.Dir.filePath(QStringLiteral("User/Captured"))})) {}

  // Every call builds a new exporter over the same libraries and folders, so a variant added
  // between two calls is seen by the next one.
  TPresetsExporterPBVFormat Exporter() {
    return TPresetsExporterPBVFormat(TPresetsExporterPBVServices{
        Kit.Library, Captured, Kit.Resources, Localization, std::make_shared<TPreviewImaging>(),
        std::make_shared<TZipArchives>(), Kit.StandardFolder(), Kit.UserFolder(), QStringLiteral("Velmira"),
        QStringLiteral("1.0"), QStringLiteral("https://velmira.example/")});
  }

  // Imports into this profile's own libraries. Called on a second TProfile, it shows what the
  // package alone carries.
  TPresetsImporterPBVFormat Importer() {
    return TPresetsImporterPBVFormat(TPresetsImporterPBVServices{Kit.Library, Captured, Localization,
                                                                 std::make_shared<TPreviewImaging>(),
                                                                 std::make_shared<TZipArchives>(), Kit.UserFolder(),
                                                                 QStringLiteral("1.0")});
  }

  // A variant in the user's category folder; of the captured type with its own tip when tip is given.
  QUuid AddVariant(const QString& category, const QString& name, const TPaintCoreBuffer* tip = nullptr) {
    TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
    TBrushVariantPresets presets = BrushVariantDefaultPresets();
    // Opacity depends on how many categories exist before the variant is added: 40 for the first
    // variant of an empty library, 41 once one category is there. Variants thus differ in a
    // setting that the round trip must keep.
    settings.Opacity_Opacity = uint8_t(40 + Kit.Library->Categories().size());
    if (tip) {
      // The type and the id belong together: the type selects the captured tip and the id says
      // which one. The tip goes into the library first because its id has to be written into the
      // variant's file.
      settings.General_BrushType = 2;
      presets.CapturedId = Captured->AddItem(QUuid::createUuid(), name + QStringLiteral(" tip"), *tip);
    }
    // The library adds a variant from a file, so the file is written first, into the folder that
    // bears the category's name.
    const QString file = TBrushLibraryKit::WriteVariant(QDir(Kit.UserFolder()).filePath(category),
                                                        name + QStringLiteral(".xml"), QUuid::createUuid(), name,
                                                        settings, BrushLibraryDefaultInput, presets);
    return Kit.Library->AddVariant(file, category);
  }

  QString File(const QString& name) const { return Kit.Dir.filePath(name); }
};

// GoogleTest constructs the fixture anew for each test, so every test starts with empty libraries
// and folders of its own.
class PresetsExporterPBV : public ::testing::Test {
protected:
  TProfile FProfile;
  // Three pixels wide and two rows tall, with no two values alike, so that a flipped or shifted
  // row cannot pass for the right one. The second tip is one pixel wide and two tall.
  TPaintCoreBuffer FTipA = Tip({0, 10, 128, 255, 77, 3}, 3);
  TPaintCoreBuffer FTipB = Tip({200, 1}, 1);
};

TEST_F(PresetsExporterPBV, ACategoryBecomesItsImageVariantFilesTipImagesAndTheComment) {
  const QUuid plain = FProfile.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Plain"));
  FProfile.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Chalk"), &FTipA);
  FProfile.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Soft"), &FTipB);
  // The same image name lies in the standard and in the user's folder, with different reds, so the
  // bytes in the package tell which of the two was taken. The check below expects the user's, 250.
  WriteBytes(QDir(FProfile.Kit.StandardFolder()).filePath(QStringLiteral("Pencils.jpg")), Jpeg(10));
  WriteBytes(QDir(FProfile.Kit.UserFolder()).filePath(QStringLiteral("Pencils.jpg")), Jpeg(250));
  // AddVariant returns the variant's id, so the category is reached through one of its variants.
  const QUuid category = FProfile.Kit.Library->GetCategoryOfVariant(plain)->Id();
  const QString target = FProfile.File(QStringLiteral("out.pbv"));

  ASSERT_TRUE(FProfile.Exporter().Export(category, target));
  const TPackage package = ReadPackage(target);
  // A variant with a tip gives three entries and Plain, which has none, only its xml. The
  // separator inside the names is a backslash, so a reader that expects slashes sees one flat
  // name.
  EXPECT_EQ(Names(package), QStringList({"Pencils.jpg", "Pencils\\Chalk.bmp", "Pencils\\Chalk.jpg", "Pencils\\Chalk.xml",
                                         "Pencils\\Plain.xml", "Pencils\\Soft.bmp", "Pencils\\Soft.jpg",
                                         "Pencils\\Soft.xml"}));
  EXPECT_EQ(package.Comment, QStringLiteral("Created with Velmira 1.0\r\nhttps://velmira.example/"));
  EXPECT_TRUE(package.AllDeflated);
  EXPECT_EQ(package.Entries.at("Pencils.jpg"), Jpeg(250));

  // A 32-bit BMP: B = G = R = the gray value, 255 in the fourth byte, rows bottom-up.
  const QByteArray bmp = package.Entries.at("Pencils\\Chalk.bmp");
  // 14 bytes of file header and 40 of info header are the least that the fixed positions read
  // below rely on. A shorter entry has to stop the test here.
  ASSERT_GE(bmp.size(), 54);
  EXPECT_EQ(bmp.left(2), QByteArray("BM"));
  EXPECT_EQ(uint8_t(bmp[28]), 32);
  // The start of the pixels is stored little-endian from byte 10. Its two low bytes are enough for
  // an offset that lies just behind the headers.
  const int offset = int(uint8_t(bmp[10])) | int(uint8_t(bmp[11])) << 8;
  // The tip's rows in the order they have in the file: the lower row {255, 77, 3} first, then {0,
  // 10, 128}.
  const uint8_t expected[2][3] = {{255, 77, 3}, {0, 10, 128}};
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 3; ++x) {
      // Three pixels of four bytes make 12 bytes a row, already a multiple of four, so BMP adds no
      // padding and the rows can be indexed without a gap.
      const char* pixel = bmp.constData() + offset + (row * 3 + x) * 4;
      const uint8_t gray = expected[row][x];
      // Compared as hex for a readable message: gray 77 is 0x4d, so its pixel has to read
      // "4d4d4dff".
      EXPECT_EQ(QByteArray(pixel, 4).toHex(), QByteArray::fromRawData(reinterpret_cast<const char*>(&gray), 1).repeated(3).toHex() + "ff");
    }

  // Read back in a fresh profile: equal variants, equal tips.
  TProfile fresh;
  const TPresetsImporterResult result = fresh.Importer().Import(target);
  EXPECT_EQ(result.Brushes.size(), 3);
  const auto categories = fresh.Kit.Library->Categories();
  ASSERT_EQ(categories.size(), 1u);
  EXPECT_EQ(categories[0]->GetName(), QStringLiteral("Pencils"));
  for (const auto& variant : categories[0]->Variants()) {
    // The lookup by the imported id succeeds only if the package kept the variant's id, so this
    // also tests identity and not just equal names.
    const auto original = FProfile.Kit.Library->GetVariant(variant->GetID());
    ASSERT_TRUE(original) << variant->GetName().toStdString();
    EXPECT_EQ(variant->GetName(), original->GetName());
    EXPECT_TRUE(variant->GetSettings() == original->GetSettings()) << variant->GetName().toStdString();
    // Plain was added without a tip, so there is no captured item to look up for it.
    if (variant->GetName() == QStringLiteral("Plain"))
      continue;
    const auto tip = fresh.Captured->GetItem(variant->GetPresets().CapturedId);
    ASSERT_TRUE(tip);
    EXPECT_EQ(Bytes(*tip->GetData()), Bytes(variant->GetName() == QStringLiteral("Chalk") ? FTipA : FTipB));
  }
}

TEST_F(PresetsExporterPBV, AVariantJoinsAnotherPackageAndReplacesItsOwnEntriesWhenExportedAgain) {
  const QUuid chalk = FProfile.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Chalk"), &FTipA);
  const QUuid wet = FProfile.AddVariant(QStringLiteral("Oils"), QStringLiteral("Wet"));
  const QString target = FProfile.File(QStringLiteral("mixed.pbv"));
  TPresetsExporterPBVFormat exporter = FProfile.Exporter();
  // Exporting to a name that does not exist yet starts the package. The second export finds it
  // there and has to add to it.
  ASSERT_TRUE(exporter.Export(wet, target));
  ASSERT_TRUE(exporter.Export(chalk, target));
  const TPackage once = ReadPackage(target);
  EXPECT_EQ(Names(once), QStringList({"Oils\\Wet.xml", "Pencils\\Chalk.bmp", "Pencils\\Chalk.jpg", "Pencils\\Chalk.xml"}));

  // The new name differs from the old one only in case. If old entries were matched by exact case,
  // the package would hold both Chalk and CHALK and the list below would have seven names instead
  // of four.
  FProfile.Kit.Library->GetVariant(chalk)->SetName(QStringLiteral("CHALK"));
  ASSERT_TRUE(exporter.Export(chalk, target));
  const TPackage twice = ReadPackage(target);
  ASSERT_EQ(Names(twice), QStringList({"Oils\\Wet.xml", "Pencils\\CHALK.bmp", "Pencils\\CHALK.jpg", "Pencils\\CHALK.xml"}));
  EXPECT_TRUE(twice.Entries.at("Pencils\\CHALK.xml").contains("CHALK"));
  // The entry of the other variant must pass through the rewrite of the package with its bytes
  // unchanged.
  EXPECT_EQ(twice.Entries.at("Oils\\Wet.xml"), once.Entries.at("Oils\\Wet.xml"));
}

TEST_F(PresetsExporterPBV, TranslatedTextsAreMadeSafeAsEntryNameElements) {
  TProfile translated([](const QString& text) {
    // The category's text holds both kinds of separator and a leading "..". As a name element it
    // becomes ".._Pen_cils": the separators turn into "_", and the points may stay because they no
    // longer form an element by themselves.
    if (text == QStringLiteral("Pencils"))
      return QStringLiteral("../Pen\\cils");
    if (text == QStringLiteral("Up"))
      return QStringLiteral("..");
    return text == QStringLiteral("Chalk") ? QStringLiteral("a/b") : text;
  });
  const QUuid chalk = translated.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Chalk"));
  const QUuid up = translated.AddVariant(QStringLiteral("Up"), QStringLiteral("Dot"));
  const QString target = translated.File(QStringLiteral("safe.pbv"));
  TPresetsExporterPBVFormat exporter = translated.Exporter();
  ASSERT_TRUE(exporter.Export(chalk, target));
  ASSERT_TRUE(exporter.Export(up, target));
  // An element that is exactly ".." turns into "__". One backslash is left in each name, the one
  // the exporter puts between category and variant.
  EXPECT_EQ(Names(ReadPackage(target)), QStringList({".._Pen_cils\\a_b.xml", "__\\Dot.xml"}));
}

TEST_F(PresetsExporterPBV, NothingIsWrittenForAnEmptyOrUnknownIdOrAnEmptyName) {
  FProfile.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Chalk"));
  const QString target = FProfile.File(QStringLiteral("none.pbv"));
  // Goes through the dispatching exporter with the package format as its sole format, so a preset
  // kind without a format can be tried too.
  TPresetsExporter exporter({std::make_shared<TPresetsExporterPBVFormat>(FProfile.Exporter())});
  EXPECT_FALSE(exporter.Export(TPresetsExporterPreset::Brush, QUuid(), target));
  EXPECT_FALSE(exporter.Export(TPresetsExporterPreset::Brush, QUuid::createUuid(), target));
  // The id is a real category here, so the refusal has to come from the kind: the one registered
  // format takes brushes and not papers.
  EXPECT_FALSE(exporter.Export(TPresetsExporterPreset::Paper, FProfile.Kit.Library->Categories()[0]->Id(), target));
  EXPECT_FALSE(exporter.Export(TPresetsExporterPreset::Brush, FProfile.Kit.Library->Categories()[0]->Id(), QString()));
  EXPECT_FALSE(QFileInfo::exists(target));
  // Hidden files are listed too, so a temporary file with a leading point would be noticed. The
  // folders of the kit are left out of the list by QDir::Files.
  EXPECT_EQ(QDir(FProfile.Kit.Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(PresetsExporterPBV, AFailedExportLeavesTheOldPackageAndNoTemporaryFile) {
  const QUuid chalk = FProfile.AddVariant(QStringLiteral("Pencils"), QStringLiteral("Chalk"), &FTipA);
  const QString target = FProfile.File(QStringLiteral("old.pbv"));
  // The old package holds only the Oils variant. The exports below try to add Chalk, so a
  // half-done save would change its bytes.
  ASSERT_TRUE(FProfile.Exporter().Export(FProfile.AddVariant(QStringLiteral("Oils"), QStringLiteral("Wet")), target));
  ExpectFailedExportsLeaveTheFile(target, [&] { return FProfile.Exporter().Export(chalk, target); });
  // A file that is no package is refused and kept.
  const QString text = FProfile.File(QStringLiteral("text.pbv"));
  WriteBytes(text, "not a package");
  // Here the export raises instead of returning false: the id is valid, but the existing file
  // cannot be extended.
  EXPECT_THROW(FProfile.Exporter().Export(chalk, text), EVelmiraError);
  EXPECT_EQ(ReadBytes(text), QByteArray("not a package"));
}

TEST(PresetsExporterCaptured, TheTipBecomesOpaqueGrayPixelsAndNothingForAnEmptyTip) {
  const TPaintCoreBuffer tip = Tip({0, 128, 255}, 3);
  const TPresetPreviewBitmap bitmap = PBVCapturedBitmap(tip);
  // Each gray value is repeated in the three color bytes below a full alpha: 128 is 0x80 and gives
  // 0xFF808080.
  EXPECT_EQ(bitmap.Pixels, (std::vector<uint32_t>{0xFF000000u, 0xFF808080u, 0xFFFFFFFFu}));
  TPreviewImaging imaging;
  EXPECT_TRUE(SavePBVCapturedImage(imaging, TPaintCoreBuffer(), QStringLiteral(".bmp")).isEmpty());
  // The extension selects the image format. One that is not supported gives empty bytes and no
  // exception, and ".JPG" below shows that case does not matter.
  EXPECT_TRUE(SavePBVCapturedImage(imaging, tip, QStringLiteral(".png")).isEmpty());
  const QImage jpeg = QImage::fromData(SavePBVCapturedImage(imaging, tip, QStringLiteral(".JPG")), "JPG");
  ASSERT_FALSE(jpeg.isNull());
  // The size is compared and not the pixels, because JPEG is lossy.
  EXPECT_EQ(jpeg.size(), QSize(3, 1));
}

// The other kinds: each preset goes into a new file of its kind under its translated name and
// a new id, and a library of that kind reads it back with its data.
TEST(PresetsExporterFiles, CapturedStampAndGradientPresetsBecomeFilesOfTheirKind) {
  QTemporaryDir dir;
  // One name is translated and all other texts pass unchanged, so "Meins" in a file proves that
  // the exporter wrote the translated name.
  const auto localization = std::make_shared<TStandInLocalization>(
      [](const QString& text) { return text == QStringLiteral("Mine") ? QStringLiteral("Meins") : text; });
  const auto resources = std::make_shared<TStandardResources>();
  const auto messenger = std::make_shared<TTestMessenger>();
  const auto folders = [&](const char* kind) {
    return TPresetFileFolders{dir.filePath(QStringLiteral("Standard/") + QLatin1String(kind)),
                              dir.filePath(QStringLiteral("User/") + QLatin1String(kind))};
  };
  // Loads the whole folder around the file and expects one item, which is why each kind is
  // exported into a folder of its own. Returns the id found in the file, for the checks of the
  // data.
  const auto readBack = [&](auto& library, const QString& file) {
    EXPECT_TRUE(library.LoadPresets(QFileInfo(file).absolutePath()));
    EXPECT_EQ(library.Count(), 1);
    QString name;
    EXPECT_TRUE(library.GetItemName(library.GetItemID(0), name));
    EXPECT_EQ(name, QStringLiteral("Meins"));
    return library.GetItemID(0);
  };

  const auto captured = std::make_shared<TCapturedLibrary>(resources, messenger, localization, folders("Captured"));
  const QUuid tip = captured->AddItem(QUuid::createUuid(), QStringLiteral("Mine"), Tip({4, 5, 6, 7}, 2));
  const QString cbr = dir.filePath(QStringLiteral("cbr/Out.cbr"));
  ASSERT_TRUE(TPresetsExporterCBRFormat(captured, localization).Export(tip, cbr));
  // No localization is given to the reading library, so the translated name has to come from the
  // file itself.
  TCapturedLibrary capturedBack(resources, messenger, nullptr, {QString(), QString()});
  const QUuid tipBack = readBack(capturedBack, cbr);
  // The file gets an id of its own, so importing it cannot collide with the preset it came from.
  EXPECT_NE(tipBack, tip);
  EXPECT_EQ(Bytes(*capturedBack.GetItem(tipBack)->GetData()), (std::vector<uint8_t>{4, 5, 6, 7}));

  const auto stamps = std::make_shared<TImagestampLibrary>(resources, messenger, localization, folders("Imagestamps"));
  TPaintCoreBuffer strip = TPaintCoreBuffer::Create(4, 2, TZTKColorFormat::RGBA8);
  // Neighboring bytes differ, so the strip is not a uniform image.
  for (size_t i = 0; i < strip.Size(); ++i)
    strip.Data()[i] = uint8_t(i + 1);
  TPaintCoreImagestamp stamp;
  // The stamp is cut from the strip before it is added. The local copy stays around as the
  // reference for the segment count.
  stamp.CreateFromStrip(strip.View(), 2, 2, 0);
  const QUuid stampId = stamps->AddItem(QUuid::createUuid(), QStringLiteral("Mine"), stamp);
  ASSERT_FALSE(stampId.isNull());
  const QString ims = dir.filePath(QStringLiteral("ims/Out.ims"));
  ASSERT_TRUE(TPresetsExporterIMSFormat(stamps, localization).Export(stampId, ims));
  TImagestampLibrary stampsBack(resources, messenger, nullptr, {QString(), QString()});
  EXPECT_EQ(stampsBack.GetItem(readBack(stampsBack, ims))->GetData()->SegmentCount(), stamp.SegmentCount());

  const auto gradients = std::make_shared<TGradientLibrary>(resources, messenger, nullptr, localization, folders("Gradients"));
  TGradientData gradient = TGradientData::Create(TGradientType::Radial, -90, TGradientBlendMode::Custom);
  // The two ends differ in every color channel and in alpha, and the positions are three different
  // numbers, so fields that changed places would not compare equal.
  gradient.AddSegment(0.0f, 0.5f, 1.0f, TGradientColor::Create(0.1f, 0.2f, 0.3f, 1), TGradientColor::Create(1, 0, 0, 0.5f),
                      TGradientSegmentStyle::Curved);
  const QUuid gradientId = gradients->AddItem(QUuid::createUuid(), QStringLiteral("Mine"), gradient);
  ASSERT_FALSE(gradientId.isNull());
  const QString grd = dir.filePath(QStringLiteral("grd/Out.grd"));
  ASSERT_TRUE(TPresetsExporterGRDFormat(gradients, localization).Export(gradientId, grd));
  TGradientLibrary gradientsBack(resources, messenger, nullptr, nullptr, {QString(), QString()});
  EXPECT_EQ(gradientsBack.GetItem(readBack(gradientsBack, grd))->GetData()->Segments, gradient.Segments);
}

class PresetsExporterPAP : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  // Built from FDir, so it has to be declared after it, and FFormat, which exports from this
  // library, after both.
  std::shared_ptr<TPaperLibrary> FLibrary = std::make_shared<TPaperLibrary>(
      std::make_shared<TStandardResources>(), std::make_shared<TTestMessenger>(), std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{FDir.filePath(QStringLiteral("Standard/Papers")), FDir.filePath(QStringLiteral("User/Papers"))});
  TPresetsExporterPAPFormat FFormat{FLibrary, std::make_shared<TStandInLocalization>()};
  // Lies outside the library's Standard and User folders, so loading its folder finds exported
  // papers and none of the library's own files.
  QString FTarget = FDir.filePath(QStringLiteral("Out/Exported.pap"));
};

TEST_F(PresetsExporterPAP, APaperIsAppendedWithItsRawPixelsAndAdjustmentsUnderANewId) {
  const QUuid first = FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("First"), Tip({1, 2}, 2));
  // The last four arguments come back below as scale, contrast, brightness and invert.
  const QUuid rough = FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("Rough"), Tip({9, 200, 30}, 3), 0.5f, -3, 4, true);
  ASSERT_FALSE(rough.isNull());
  ASSERT_TRUE(FFormat.Export(first, FTarget));
  // The second export to the same file must add to it and not replace it: the count below is 2,
  // and Rough stands at index 1, behind First.
  ASSERT_TRUE(FFormat.Export(rough, FTarget));

  TPaperLibrary exported(std::make_shared<TStandardResources>(), std::make_shared<TTestMessenger>(),
                         std::make_shared<TStandInLocalization>(), TPresetFileFolders{QString(), QString()});
  ASSERT_TRUE(exported.LoadPresets(QFileInfo(FTarget).absolutePath()));
  ASSERT_EQ(exported.Count(), 2);
  const QUuid id = exported.GetItemID(1);
  EXPECT_NE(id, rough);
  QString name;
  ASSERT_TRUE(exported.GetItemName(id, name));
  EXPECT_EQ(name, QStringLiteral("Rough"));
  TPaperItemValues values;
  ASSERT_TRUE(exported.GetItemValues(id, values));
  EXPECT_EQ(values.Scale, 0.5f);
  EXPECT_EQ(values.Contrast, -3);
  EXPECT_EQ(values.Brightness, 4);
  EXPECT_TRUE(values.Invert);
  // The raw pixels are reached through the concrete item type, hence the cast.
  const auto paper = std::dynamic_pointer_cast<TPaperItem>(exported.GetItem(id));
  ASSERT_TRUE(paper);
  // The pixels are the ones passed in, although the paper is inverted and has a contrast of -3.
  // Adjustments travel as values beside the pixels and are not worked into them.
  EXPECT_EQ(Bytes(*paper->GetRawData()), (std::vector<uint8_t>{9, 200, 30}));
}

TEST_F(PresetsExporterPAP, RefusalsAndFailuresLeaveTheFileAsItWas) {
  const QUuid paper = FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("Paper"), Tip({1, 2}, 2));
  EXPECT_FALSE(FFormat.Export(QUuid(), FTarget));
  EXPECT_FALSE(FFormat.Export(QUuid::createUuid(), FTarget));
  EXPECT_FALSE(QFileInfo::exists(FTarget));
  const QString other = FDir.filePath(QStringLiteral("Out/Other.pap"));
  // The length is passed because the data contains zero bytes, at which a plain C string would
  // end. The signature is not that of a paper file, so the export returns false and must leave the
  // file alone.
  WriteBytes(other, QByteArray("GRD\x32\x01\x00\x00\x00", 8));
  EXPECT_FALSE(FFormat.Export(paper, other));
  // Other.pap is alone in the folder: no temporary file stays behind, and the refused exports
  // above made no target.
  EXPECT_EQ(FolderState(other).Names, QStringList({"Other.pap"}));
  EXPECT_EQ(ReadBytes(other), QByteArray("GRD\x32\x01\x00\x00\x00", 8));

  // The file has to exist before the faults are tried, so that there is an old state to keep.
  // Rounds that complete add the paper once more, which the helper allows for by taking the state
  // anew.
  ASSERT_TRUE(FFormat.Export(paper, FTarget));
  ExpectFailedExportsLeaveTheFile(FTarget, [&] { return FFormat.Export(paper, FTarget); });
}

} // namespace PresetsExporterTests
