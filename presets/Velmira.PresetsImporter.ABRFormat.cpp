/*
 * Imports the sampled tips of a brush set as captured brushes and variants of one category. Import
 * checks the file, settles the category name and lets ReadVersion1Or2 or ReadVersion6 walk the
 * brushes; both fill a TBrush and pass it to ImportBrush, which stores the tip, writes a variant
 * file, adds it to the library and records a line in the result. The open file and the set of
 * written names are members shared by these steps, so one object can run only one import at a
 * time.
 */
#include "presets/Velmira.PresetsImporter.ABRFormat.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.PresetsImporter.BrushEntry.h"
#include "presets/Velmira.PresetsImporter.SafePath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The painting type, method and category of a captured brush.
constexpr int32_t ABRCapturedBrushType = 2;
constexpr int32_t ABRCapturedBrushMethod = 1;
constexpr int32_t ABRCapturedBrushCategory = 1;
// What a variant file keeps of the size and the spacing: a value outside would come back
// changed when the file is read at the next start.
constexpr int64_t ABRMinSize = 1;
constexpr int64_t ABRMaxSize = 999;
constexpr int64_t ABRMinSpacing = 1;
constexpr int64_t ABRMaxSpacing = 250;
// Version 6 brushes carry fields before their bounds whose length the subversion gives.
constexpr int64_t ABRVersion6Fields1 = 10;
constexpr int64_t ABRVersion6Fields2 = 264;

// Cuts at the last point: "Soft.Round.abr" gives "Soft.Round", and ".abr" gives an empty text, for
// which both callers have a replacement.
QString ABRBaseName(const QString& name) {
  const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
  return point < 0 ? name : name.left(point);
}

// Empty, or only spaces and control characters.
bool IsBlankABRName(const QString& name) {
  // For an empty name all_of is true, so it counts as blank without a test of its own.
  return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

// Control characters cannot stand in a variant file.
QString WithoutControlCharacters(const QString& name) {
  QString text;
  text.reserve(name.size());
  for (QChar c : name)
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
      text.append(c);
  return text;
}

}  // namespace

// Carries one brush from the version readers to ImportBrush. Name stays empty where the format
// gives none, and ImportBrush then uses a default.
struct TPresetsImporterABRFormat::TBrush {
  QString Name;
  int64_t Spacing = 0;
  TABRTip Tip;
};

TPresetsImporterABRFormat::TPresetsImporterABRFormat(TPresetsImporterABRServices services)
    : FServices(std::move(services)) {}

// The extension is expected with its point: ".abr" matches in any case, "abr" does not.
bool TPresetsImporterABRFormat::CanImport(const QString& fileExt) {
  return fileExt.compare(QLatin1String(".ABR"), Qt::CaseInsensitive) == 0;
}

QString TPresetsImporterABRFormat::Translate(const QString& text) const {
  return FServices.Localization ? FServices.Localization->TranslateText(text) : text;
}

TPresetsImporterResult TPresetsImporterABRFormat::Import(const QString& fileName) {
  TPresetsImporterResult result;
  if (FServices.UserBrushesFolder.isEmpty() || !TABRFile::IsValid(fileName))
    return result;
  // Runs on every way out, exceptions included, so the next import starts with a closed file and
  // no remembered names.
  struct TCloser {
    TABRFile& File;
    QSet<QString>& Written;
    ~TCloser() {
      File.Close();
      Written.clear();
    }
  } closer{FABRFile, FWrittenFiles};
  FABRFile.Open(fileName);
  const int16_t version = FABRFile.ReadInt16();
  // Settled once, before the first brush is added, so that all brushes of the file share one
  // category.
  const QString category = CategoryName(fileName);
  try {
    if (version == 6) {
      const int16_t subversion = FABRFile.ReadInt16();
      if (subversion != 1 && subversion != 2) {
        TLog<TPresetsImporterABRFormat>::Warning(
            QStringLiteral("The brush set %1 is of the unknown subversion %2").arg(fileName).arg(subversion));
        return result;
      }
      ReadVersion6(subversion, category, result);
    } else {
      ReadVersion1Or2(version, category, result);
    }
  } catch (const EABRFileDamaged& e) {
    // Damage is an error only when no brush was imported; otherwise the result is kept and a
    // warning logged. Other errors, such as a folder that cannot be made, pass through to the
    // caller.
    if (result.Brushes.isEmpty())
      throw EVelmiraError(QStringLiteral("The brush set %1 is damaged: %2").arg(fileName, e.Message()));
    TLog<TPresetsImporterABRFormat>::Warning(
        QStringLiteral("Kept the brushes read before the damage of %1: %2").arg(fileName, e.Message()));
  }
  return result;
}

QString TPresetsImporterABRFormat::CategoryName(const QString& fileName) const {
  // "Dry_Media.abr" becomes "Dry Media". A name of underscores alone turns into spaces and so gets
  // the default.
  QString name = ReplaceInvalidChars(ABRBaseName(QFileInfo(fileName).fileName()), QStringLiteral("."));
  name.replace(QLatin1Char('_'), QLatin1Char(' '));
  if (name.trimmed().isEmpty())
    name = Translate(QStringLiteral("ABR Brush"));
  return ImportedCategoryName(*FServices.BrushLibrary, FServices.Localization.get(), name);
}

void TPresetsImporterABRFormat::ReadVersion1Or2(int16_t version, const QString& category,
                                                TPresetsImporterResult& result) {
  // A count of zero or less runs no loop and leaves the result empty.
  const int16_t count = FABRFile.ReadInt16();
  for (int32_t i = 0; i < count; ++i) {
    const int16_t type = FABRFile.ReadInt16();
    const int32_t size = FABRFile.ReadInt32();
    if (size < 0)
      throw EABRFileDamaged(QStringLiteral("a brush has a negative size"));
    if (type != 2) {
      // Computed brushes of version 1 have a fixed length whatever their size says.
      FABRFile.ReadSkip(type == 1 && version == 1 ? 14 : size);
      continue;
    }
    // The size read above is not used for a sampled brush: the next one begins where ReadABRTip
    // stops, so each field here must be consumed exactly.
    TBrush brush;
    FABRFile.ReadSkip(4);
    brush.Spacing = FABRFile.ReadInt16();
    // Only version 2 reads a name here; version 1 brushes get the default one.
    if (version == 2)
      brush.Name = FABRFile.ReadWideString();
    else
      FABRFile.ReadSkip(1);
    FABRFile.ReadSkip(8);
    brush.Tip = ReadABRTip(FABRFile);
    ImportBrush(brush, category, result);
  }
}

void TPresetsImporterABRFormat::ReadVersion6(int16_t subversion, const QString& category,
                                             TPresetsImporterResult& result) {
  // Version, subversion and this skip take 12 bytes, and the length read next ends at 16. For a
  // length of 100 the section ends at 116 and the limit is 111: at 111 only five bytes are left
  // and the loop stops.
  FABRFile.ReadSkip(8);
  // The sample section ends where fewer than six of its bytes are left.
  const int64_t end = int64_t(FABRFile.ReadInt32()) + 11;
  const int64_t fields = subversion == 1 ? ABRVersion6Fields1 : ABRVersion6Fields2;
  while (FABRFile.Position() < end) {
    const int32_t length = FABRFile.ReadInt32();
    if (length <= 0)
      return;
    // Samples are padded to a multiple of four: a length of 13 moves on by 16, a length of 16
    // stays 16. The addition is done in 64 bits so that a length near the 32-bit maximum cannot
    // overflow.
    const int64_t next = FABRFile.Position() + ((int64_t(length) + 3) & ~int64_t(3));
    // Called for the move past the text; its answer is always empty.
    FABRFile.ReadString();
    FABRFile.ReadSkip(fields);
    TBrush brush;
    // No spacing is read on this path, so a fixed one is set.
    brush.Spacing = 100;
    brush.Tip = ReadABRTip(FABRFile);
    ImportBrush(brush, category, result);
    // Goes to the computed start whatever the tip consumed. If that lies past the end of the file
    // this raises, but the brush just imported is already handled.
    FABRFile.SetPosition(next);
  }
}

QString TPresetsImporterABRFormat::CategoryFolder(const QString& category) const {
  const QString folderName = ReplaceInvalidChars(category, QStringLiteral("."));
  if (!SafeTargetFolder(FServices.UserBrushesFolder, folderName))
    throw EVelmiraError(QStringLiteral("Cannot create the brush category folder %1")
                            .arg(QDir(FServices.UserBrushesFolder).filePath(folderName)));
  const QString folder = QDir(FServices.UserBrushesFolder).filePath(folderName);
  const QString image = folder + QStringLiteral(".jpg");
  const QFileInfo imageInfo(image);
  // exists() follows links and gives false for one whose target is missing, so the link is tested
  // separately to keep the copy from going through it. An image already there is kept.
  if (!imageInfo.exists() && !imageInfo.isSymLink() && FServices.Resources)
    FServices.Resources->Copy(QDir(FServices.StandardBrushesFolder).filePath(QLatin1String(CategoryImageName)), image);
  return folder;
}

void TPresetsImporterABRFormat::ImportBrush(const TBrush& brush, const QString& category,
                                            TPresetsImporterResult& result) {
  const QString name = IsBlankABRName(brush.Name) ? Translate(QStringLiteral("ABR Brush"))
                                                  : WithoutControlCharacters(brush.Name);
  const TABRTip& tip = brush.Tip;
  TPaintCoreBuffer buffer;
  // A tip with a zero side has no pixels to hand over; the buffer then stays as constructed.
  if (tip.Width > 0 && tip.Height > 0)
    buffer = TPaintCoreBuffer::CreateFromMemory(tip.Pixels.data(), tip.Width, tip.Height, TZTKColorFormat::Gray8);
  // Added before the variant file is written, because that file stores the captured id.
  const QUuid captured = FServices.CapturedLibrary->AddItem(QUuid::createUuid(), name, buffer);

  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  // The size is the mean of both sides: 300 × 101 gives 401 / 2 = 200. An empty tip gives 0,
  // raised to 1. Clamping before the cast keeps large values from wrapping.
  settings.Size_Size = uint16_t(std::clamp((int64_t(tip.Width) + tip.Height) / 2, ABRMinSize, ABRMaxSize));
  // A spacing of -1 becomes 1 and one of 1000 becomes 250, which still fits in 8 bits.
  settings.Spacing_Spacing = uint8_t(std::clamp(brush.Spacing, ABRMinSpacing, ABRMaxSpacing));
  settings.General_BrushType = ABRCapturedBrushType;
  settings.General_BrushMethod = ABRCapturedBrushMethod;
  settings.General_BrushCategory = ABRCapturedBrushCategory;

  const QString folder = CategoryFolder(category);
  // Only the file name loses what follows the last point: "Round 2.5" is written as "Round 2.xml",
  // while the variant keeps its full name.
  QString base = ABRBaseName(ValidFileName(name));
  if (base.isEmpty())
    base = QStringLiteral("_");
  const std::optional<QString> file = GetUniqueFileName(
      QDir(folder).filePath(base + QStringLiteral(".xml")), false,
      [this](const QString& candidate) { return FWrittenFiles.contains(candidate) || QFileInfo(candidate).isFile(); });
  if (!file)
    throw EVelmiraError(QStringLiteral("Cannot find a free file name for %1 in %2").arg(base, folder));
  TBrushVariantXMLWriter(*file, FServices.ShortVersion)
      .WriteFile(QUuid::createUuid(), name, BrushLibraryDefaultInput, TBrushVariantPresets{captured, QString()}, settings);
  // The file must exist before AddVariant, which is given its path.
  FWrittenFiles.insert(*file);
  const QUuid id = FServices.BrushLibrary->AddVariant(*file, category);
  // A null id means that the library did not take the variant: its file is deleted, its name is
  // free again and the result gets no line.
  if (id.isNull()) {
    QFile::remove(*file);
    FWrittenFiles.remove(*file);
    return;
  }
  const std::shared_ptr<IBrushVariant> variant = FServices.BrushLibrary->GetVariant(id);
  result.AddBrush(ImportedBrushLine(FServices.Localization.get(), variant ? variant->GetName() : name, category));
}

void RegisterPresetsImporterABRFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterABRFormat),
                      QStringLiteral("TPresetsImporterABRFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        TPresetsImporterABRServices services;
                        services.BrushLibrary = container.Resolve<IBrushLibrary>();
                        services.CapturedLibrary = container.Resolve<ICapturedLibrary>();
                        // Localization and resources may be absent: Translate then gives the text
                        // unchanged, and CategoryFolder copies no image.
                        if (container.HasService<ILocalization>())
                          services.Localization = container.Resolve<ILocalization>();
                        if (container.HasService<IStandardResources>())
                          services.Resources = container.Resolve<IStandardResources>();
                        const TBrushLibraryFolders folders = BrushLibraryFoldersOf(container);
                        services.StandardBrushesFolder = folders.Standard;
                        services.UserBrushesFolder = folders.User;
                        services.ShortVersion = ImportShortVersion(container);
                        // The format becomes an interface pointer before its type is erased to
                        // void, so that casting back to the interface finds the right address.
                        std::shared_ptr<IPresetsImporterFormat> format =
                            std::make_shared<TPresetsImporterABRFormat>(std::move(services));
                        return format;
                      })
      .AsSingleton();
}
