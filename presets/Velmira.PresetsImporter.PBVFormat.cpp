/*
 * Imports a preset package in two phases. Extract writes the variant files into category folders
 * under the user's brushes folder and collects them by category; Add then stores each variant's
 * captured image, points the variant file at it and hands the file to the brush library.
 * TPBVImport answers for a file as long as the item holds its name, and its destructor removes
 * such files and then the folders it made.
 */
#include "presets/Velmira.PresetsImporter.PBVFormat.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLUpdater.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.PresetsImporter.BrushEntry.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.Captured.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.Item.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.Mapping.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.PBVFile.h"
#include "presets/Velmira.PresetsImporter.SafePath.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <vector>

namespace {

// Cuts at the last point: "a.b.xml" gives "a.b", and ".xml" gives an empty text.
QString WithoutExtension(const QString& name) {
  const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
  return point < 0 ? name : name.left(point);
}

// Keeps the point: "Tip.XML" gives ".xml".
QString LowerExtension(const QString& name) {
  const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
  return point < 0 ? QString() : name.mid(point).toLower();
}

// What one import made, so that whatever does not end up in the library is removed again.
class TPBVImport {
public:
  TPBVImport(const TPresetsImporterPBVServices& services, TPBVFile& file, QString root)
      : FServices(services), FFile(file), FRoot(std::move(root)), FMapping(services.BrushLibrary, services.Localization) {}

  ~TPBVImport() {
    for (const auto& [category, items] : FItems)
      for (const TPBVItem& item : items)
        if (!item.XmlFileName.isEmpty())
          QFile::remove(item.XmlFileName);
    // Files must go first, because rmdir removes only empty folders. For the same reason a folder
    // that received a variant stays.
    for (const QString& folder : FMadeFolders)
      QDir().rmdir(folder);
  }

  // Nothing is added to the library in this phase, so a package that raises here leaves it without
  // new variants.
  void Extract() {
    FMapping.Load(FFile);
    for (int64_t i = 0; i < FFile.Count(); ++i)
      ExtractEntry(i);
  }

  void Add(TPresetsImporterResult& result) {
    for (auto& [category, items] : FItems)
      for (TPBVItem& item : items) {
        // Emptying the name passes the file to AddItem. Were it left in place, the destructor
        // would delete the file of a variant just added.
        const QString file = std::exchange(item.XmlFileName, QString());
        AddItem(category, item, file, result);
      }
  }

private:
  // Sorts an entry by place and extension: a .jpg at the root is a category image and an .xml one
  // folder deep is a variant. Others are passed over, and a variant's image is found later through
  // its index.
  void ExtractEntry(int64_t index) {
    const QString name = FFile.Name(index);
    const std::optional<TSafeEntryPath> path = SplitSafeEntryName(name);
    if (!path) {
      TLog<TPresetsImporterPBVFormat>::Warning(QStringLiteral("Skipped the package entry \"%1\"").arg(name));
      return;
    }
    const QString extension = LowerExtension(path->FileName);
    if (path->Folder.isEmpty()) {
      if (extension == QLatin1String(".jpg"))
        ExtractCategoryImage(index, path->FileName);
      return;
    }
    if (extension != QLatin1String(".xml"))
      return;
    const QString category = FMapping.Apply(path->Folder);
    // An existing category's stored name need not be valid as a folder name, so it is cleaned for
    // the disk, while FItems keeps the category name itself.
    const QString folderName = ReplaceInvalidChars(category, QStringLiteral("."));
    const QString fileName = PBVExpandFileName(path->FileName, QStringLiteral(".xml"));
    // Must be asked before SafeTargetFolder, which creates the folder. Only a folder that was not
    // there before may be removed by the destructor.
    const bool existed = QFileInfo::exists(QDir(FRoot).filePath(folderName));
    const std::optional<QString> folder = SafeTargetFolder(FRoot, folderName);
    // For an empty folder name SafeTargetFolder answers the root itself, so an empty category has
    // to be refused separately.
    if (category.trimmed().isEmpty() || fileName.isEmpty() || !folder) {
      TLog<TPresetsImporterPBVFormat>::Warning(QStringLiteral("Skipped the package entry \"%1\"").arg(name));
      return;
    }
    if (!existed)
      FMadeFolders.push_back(*folder);
    const std::optional<QString> target = GetUniqueFileName(QDir(*folder).filePath(fileName), false);
    if (!target)
      return;
    TPBVItem item;
    // ExtractTo may settle on another name if the target is taken meanwhile, so its answer is
    // kept, not the target.
    item.XmlFileName = FFile.ExtractTo(index, *target, TPBVFile::MaxXmlSize);
    item.Name = TBrushVariantXMLReader::ReadIdAndName(item.XmlFileName).second;
    // The item is not in FItems yet, so the destructor would not find this file.
    if (item.Name.isEmpty()) {
      QFile::remove(item.XmlFileName);
      return;
    }
    // Uses the raw entry name, folder included, because the package is searched by it:
    // "Ink/Pen.xml" looks for "Ink/Pen.bmp", then "Ink/Pen.jpg". With neither, the index stays -1.
    const QString base = WithoutExtension(name);
    for (const QString& imageExtension : {QStringLiteral(".bmp"), QStringLiteral(".jpg")}) {
      item.CapturedIndex = FFile.IndexOf(base + imageExtension);
      if (item.CapturedIndex >= 0)
        break;
    }
    FItems[category].push_back(std::move(item));
  }

  void ExtractCategoryImage(int64_t index, const QString& fileName) {
    const QString safe = PBVExpandFileName(fileName, QStringLiteral(".jpg"));
    if (safe.isEmpty())
      return;
    const QString target = QDir(FRoot).filePath(safe);
    // An image already there is kept. The link test is needed as well, since exists follows links
    // and is false for a dangling one.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
      return;
    const QString written = FFile.ExtractTo(index, target, TPBVFile::MaxImageSize);
    // Someone else's file appeared in between: ours is not the category image.
    if (written != target)
      QFile::remove(written);
  }

  void AddItem(const QString& category, const TPBVItem& item, const QString& file, TPresetsImporterResult& result) {
    try {
      // Comes before AddVariant because it may rewrite the variant file, which the library should
      // receive finished.
      if (item.CapturedIndex >= 0)
        AddCaptured(item, file);
      const QUuid id = FServices.BrushLibrary->AddVariant(file, category);
      // A null id drops this variant alone, without a result line, whereas an exception ends the
      // import.
      if (id.isNull()) {
        QFile::remove(file);
        return;
      }
      const std::shared_ptr<IBrushVariant> variant = FServices.BrushLibrary->GetVariant(id);
      const QString variantName = variant ? variant->GetName() : item.Name;
      result.AddBrush(ImportedBrushLine(FServices.Localization.get(), variantName, category));
    } catch (...) {
      // The item no longer holds this name, so the destructor cannot clean up here. Variants added
      // earlier stay in the library.
      QFile::remove(file);
      throw;
    }
  }

  void AddCaptured(const TPBVItem& item, const QString& file) {
    const TPaintCoreBuffer tip =
        LoadPBVCapturedImage(*FServices.Imaging, FFile.Read(item.CapturedIndex, TPBVFile::MaxImageSize));
    // An empty tip from a failed decode is passed on too; the library's answer decides. That
    // answer, not the new id passed in, goes into the variant file.
    const QUuid captured = FServices.CapturedLibrary->AddItem(QUuid::createUuid(), item.Name, tip);
    // The variant file then stays as extracted, and AddItem still adds the variant.
    if (captured.isNull())
      return;
    TBrushVariantXMLUpdater updater(file, FServices.ShortVersion);
    updater.SetCapturedId(captured);
    updater.SetCaptured(QString());
    updater.WriteFile();
  }

  // Held by reference, like the package below, so both must outlive this object.
  const TPresetsImporterPBVServices& FServices;
  TPBVFile& FFile;
  QString FRoot;
  TCategoryNameMapping FMapping;
  // Add therefore visits categories in name order, and the variants of each in package order.
  std::map<QString, std::vector<TPBVItem>> FItems;
  // Lists a folder once, since later entries for it find it existing.
  std::vector<QString> FMadeFolders;
};

}  // namespace

// The extension is cut both before and after the name is made valid. If ValidFileName leaves
// "My.Pen" as it is, "My.Pen.xml" with ".xml" becomes "My.xml".
QString PBVExpandFileName(const QString& fileName, const QString& extension) {
  const QString safe = ValidFileName(WithoutExtension(fileName));
  const QString base = WithoutExtension(safe);
  return base.isEmpty() ? QString() : base + extension;
}

TPresetsImporterPBVFormat::TPresetsImporterPBVFormat(TPresetsImporterPBVServices services)
    : FServices(std::move(services)) {}

bool TPresetsImporterPBVFormat::CanImport(const QString& fileExt) {
  return fileExt.compare(QLatin1String(".PBV"), Qt::CaseInsensitive) == 0;
}

TPresetsImporterResult TPresetsImporterPBVFormat::Import(const QString& fileName) {
  TPresetsImporterResult result;
  // A missing file, an unset brushes folder or a file that is no ZIP archive gives an empty
  // result; failures after that raise.
  if (!QFileInfo(fileName).isFile() || FServices.UserBrushesFolder.isEmpty())
    return result;
  const std::unique_ptr<TPBVFile> file = TPBVFile::Open(*FServices.Archives, fileName);
  if (!file)
    return result;
  // The empty folder name asks for the root itself, created if missing and with links resolved.
  const std::optional<QString> root = SafeTargetFolder(FServices.UserBrushesFolder, QString());
  if (!root)
    throw EVelmiraError(QStringLiteral("Cannot create the brushes folder %1").arg(FServices.UserBrushesFolder));
  // Its destructor cleans up on return and on an exception alike. It borrows the package, which is
  // declared earlier and so destroyed later.
  TPBVImport import(FServices, *file, *root);
  import.Extract();
  import.Add(result);
  return result;
}

void RegisterPresetsImporterPBVFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterPBVFormat),
                      QStringLiteral("TPresetsImporterPBVFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        TPresetsImporterPBVServices services;
                        services.BrushLibrary = container.Resolve<IBrushLibrary>();
                        services.CapturedLibrary = container.Resolve<ICapturedLibrary>();
                        // Localization is optional: it stays null without the service, and the
                        // code using it accepts that.
                        if (container.HasService<ILocalization>())
                          services.Localization = container.Resolve<ILocalization>();
                        services.Imaging = container.Resolve<IPreviewImaging>();
                        services.Archives = container.Resolve<IZipArchives>();
                        services.UserBrushesFolder = BrushLibraryFoldersOf(container).User;
                        services.ShortVersion = ImportShortVersion(container);
                        // The pointer is converted to the interface before it becomes void,
                        // because a cast back from void is valid only to the type it came from.
                        std::shared_ptr<IPresetsImporterFormat> format =
                            std::make_shared<TPresetsImporterPBVFormat>(std::move(services));
                        return format;
                      })
      .AsSingleton();
}
