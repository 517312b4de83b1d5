/*
 * Turns the id of a category or a variant into an archive with the category's image, the variants'
 * files and their tip images. Export resolves the id to a category and a list of variant ids,
 * opens the archive and hands the work to a TPBVExport job. The job adds the category image first,
 * because that call also yields the folder text under which AddVariant places its entries; an
 * empty text ends the export before Close. The registration at the end fills the services they
 * share from the container.
 */
#include "presets/Velmira.PresetsExporter.PBVFormat.h"

#include "core/Core.Common.h"
#include "core/Core.Stream.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "presets/Velmira.BrushLibrary.Category.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.PresetsExporter.PBVFormat.Captured.h"
#include "presets/Velmira.PresetsExporter.PBVFormat.PBVFile.h"

#include <QDir>
#include <QFile>

namespace {

// The variants of the captured brush type carry their tip as images.
constexpr TPaintCoreType PBVCapturedBrushType = 2;

// Reads from the current position, not from the start: a stream of 100 bytes standing at 40 gives
// 60 bytes. With nothing left the array is empty, which AddCategoryImage takes as no image.
QByteArray ReadWholeStream(TStream& stream) {
  QByteArray data;
  const int64_t size = stream.Size() - stream.Position();
  if (size <= 0)
    return data;
  data.resize(qsizetype(size));
  stream.ReadBuffer(data.data(), size);
  return data;
}

// Keeps references only, so the services and the archive file must outlive it. Export declares the
// job after the file, so the job is destroyed first.
class TPBVExport {
public:
  TPBVExport(const TPresetsExporterPBVServices& services, TPBVExportFile& file) : FServices(services), FFile(file) {}

  // Adds the category's image and answers its folder text; empty when the category is unknown
  // or offers no folder.
  QString AddCategoryImage(const QUuid& categoryId) {
    const std::shared_ptr<IBrushCategory> category =
        categoryId.isNull() ? nullptr : FServices.BrushLibrary->GetCategory(categoryId);
    // The cast of a null pointer gives null, so the one check below covers a null id, an unknown
    // category and a category without folder access.
    const auto* access = dynamic_cast<const IBrushCategoryAccess*>(category.get());
    if (!access)
      return {};
    const QString folder = access->GetFolderName();
    const QString text = PBVSafeElement(Translate(folder));
    if (folder.isEmpty() || text.isEmpty())
      return {};
    // The entry carries the translated text, while the image is looked up under the untranslated
    // folder name; the two must not be swapped.
    const QString entry = text + QStringLiteral(".jpg");
    const QString image = folder + QStringLiteral(".jpg");
    // The user's image, added second, replaces the standard one.
    for (const QString& root : {FServices.StandardBrushesFolder, FServices.UserBrushesFolder}) {
      if (root.isEmpty())
        continue;
      const QByteArray data = LoadImage(QDir(root).filePath(image));
      if (!data.isEmpty())
        FFile.AddEntry(entry, data);
    }
    // The text is answered even when neither folder has an image, so the variants are still
    // exported.
    return text;
  }

  void AddVariant(const QString& folderText, const QUuid& variantId) {
    const std::shared_ptr<IBrushVariant> variant = FServices.BrushLibrary->GetVariant(variantId);
    if (!variant)
      return;
    const QString name = Translate(variant->GetName());
    // The folder text Oils and the file name Flat give the base Oils\Flat, and from it the entries
    // Oils\Flat.xml, Oils\Flat.bmp and Oils\Flat.jpg.
    const QString base = folderText + QLatin1Char('\\') + ValidFileName(name);
    const TPaintCoreBrushSettings settings = variant->GetSettings();
    FFile.AddEntry(base + QStringLiteral(".xml"),
                   VariantFile(variant->GetID(), name, variant->GetInput(), variant->GetPresets(), settings));
    // Without a captured library or imaging the variant still goes out, as its XML file alone.
    if (settings.General_BrushType != PBVCapturedBrushType || !FServices.CapturedLibrary || !FServices.Imaging)
      return;
    const std::shared_ptr<ICapturedItem> captured = FServices.CapturedLibrary->GetItem(variant->GetPresets().CapturedId);
    const std::shared_ptr<const TPaintCoreBuffer> tip = captured ? captured->GetData() : nullptr;
    if (!tip || tip->IsEmpty())
      return;
    for (const QString& extension : {QStringLiteral(".bmp"), QStringLiteral(".jpg")}) {
      const QByteArray image = SavePBVCapturedImage(*FServices.Imaging, *tip, extension);
      if (!image.isEmpty())
        FFile.AddEntry(base + extension, image);
    }
  }

private:
  QString Translate(const QString& text) const {
    return FServices.Localization ? FServices.Localization->TranslatePreset(text) : text;
  }

  QByteArray LoadImage(const QString& fileName) const {
    // When resources are set they alone decide; the disk is read directly only without them.
    // Either way a missing file gives empty bytes.
    if (FServices.Resources) {
      if (!FServices.Resources->Exists(fileName))
        return {};
      const std::unique_ptr<TStream> stream = FServices.Resources->Load(fileName);
      return stream ? ReadWholeStream(*stream) : QByteArray();
    }
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The variant as its own file would hold it, built in memory: no temporary file to name.
  QByteArray VariantFile(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                         const TBrushVariantPresets& presets, const TPaintCoreBrushSettings& settings) const {
    return TBrushVariantXMLWriter(QString(), FServices.ShortVersion).WriteBytes(id, name, input, presets, settings);
  }

  const TPresetsExporterPBVServices& FServices;
  TPBVExportFile& FFile;
};

}  // namespace

QString PBVArchiveComment(const QString& productName, const QString& shortVersion, const QString& address) {
  // This overload of arg fills all places in one pass, so a %1 inside the product name stays as it
  // is.
  return QStringLiteral("Created with %1 %2%3%4").arg(productName, shortVersion, QStringLiteral("\r\n"), address);
}

QString PBVSafeElement(const QString& text) {
  QString safe = ValidFileName(text);
  // As a folder name, ".." would mean the parent folder; it becomes "__", of the same length. An
  // empty text stays empty, and AddCategoryImage reads that as no folder.
  if (!safe.isEmpty() && safe.count(QLatin1Char('.')) == safe.size())
    safe.fill(QLatin1Char('_'));
  return safe;
}

// BrushLibrary and Archives must be set, since Export uses them directly. The other pointers may
// be null.
TPresetsExporterPBVFormat::TPresetsExporterPBVFormat(TPresetsExporterPBVServices services)
    : FServices(std::move(services)) {}

bool TPresetsExporterPBVFormat::CanExport(TPresetsExporterPreset preset) {
  return preset == TPresetsExporterPreset::Brush;
}

bool TPresetsExporterPBVFormat::Export(const QUuid& value, const QString& fileName) {
  if (value.isNull() || fileName.isEmpty())
    return false;
  IBrushLibrary& library = *FServices.BrushLibrary;
  // The id is tried as a category first and as a variant second; one that is neither ends the
  // export before the archive is opened.
  const std::shared_ptr<IBrushCategory> category = library.GetCategory(value);
  std::vector<QUuid> variants;
  QUuid categoryId;
  if (category) {
    categoryId = category->Id();
    for (const std::shared_ptr<IBrushVariant>& variant : category->Variants())
      variants.push_back(variant->GetID());
  } else if (library.HasVariant(value)) {
    // A variant without a holder leaves categoryId null; AddCategoryImage then answers an empty
    // text and Export gives false.
    const std::shared_ptr<IBrushCategory> holder = library.GetCategoryOfVariant(value);
    if (holder)
      categoryId = holder->Id();
    variants.push_back(value);
  } else {
    return false;
  }
  const std::unique_ptr<TPBVExportFile> file = TPBVExportFile::Open(*FServices.Archives, fileName);
  TPBVExport job(FServices, *file);
  const QString folderText = job.AddCategoryImage(categoryId);
  // Nothing is written: the file stays as it was, and a new one is never made.
  if (folderText.isEmpty())
    return false;
  file->SetComment(PBVArchiveComment(FServices.ProductName, FServices.ShortVersion, FServices.MakerAddress));
  for (const QUuid& variant : variants)
    job.AddVariant(folderText, variant);
  file->Close();
  return true;
}

void RegisterPresetsExporterPBVFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsExporterFormat), typeid(TPresetsExporterPBVFormat),
                      QStringLiteral("TPresetsExporterPBVFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        TPresetsExporterPBVServices services;
                        services.BrushLibrary = container.Resolve<IBrushLibrary>();
                        services.CapturedLibrary = container.Resolve<ICapturedLibrary>();
                        services.Resources = container.Resolve<IStandardResources>();
                        // Localization, product info and preferences are asked for with HasService
                        // first, so a container without them still gives a format.
                        if (container.HasService<ILocalization>())
                          services.Localization = container.Resolve<ILocalization>();
                        services.Imaging = container.Resolve<IPreviewImaging>();
                        services.Archives = container.Resolve<IZipArchives>();
                        const TBrushLibraryFolders folders = BrushLibraryFoldersOf(container);
                        services.StandardBrushesFolder = folders.Standard;
                        services.UserBrushesFolder = folders.User;
                        if (container.HasService<IProductInfo>()) {
                          const std::shared_ptr<IProductInfo> product = container.Resolve<IProductInfo>();
                          services.ProductName = product->Name();
                          services.ShortVersion =
                              QStringLiteral("%1.%2").arg(product->VersionMajor()).arg(product->VersionMinor());
                        }
                        if (container.HasService<IPreferences>()) {
                          const TVariantValue address =
                              container.Resolve<IPreferences>()->GetValue(TPreferencesEntry::MakerAddress);
                          if (address.IsText())
                            services.MakerAddress = address.AsText();
                        }
                        // Converted to the interface before the type is erased to void: a void
                        // pointer must hold the address of the type it is later cast back to.
                        std::shared_ptr<IPresetsExporterFormat> format =
                            std::make_shared<TPresetsExporterPBVFormat>(std::move(services));
                        return format;
                      })
      .AsSingleton();
}
