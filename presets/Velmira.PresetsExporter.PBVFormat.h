#pragma once
// Exports a brush category with all its variants, or one variant with its category, into a
// preset package (".pbv"): the category's image at the root, each variant's file and, for the
// captured brush type, its tip as BMP and JPEG in the category's folder.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetsExporter.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "core/contracts/Velmira.Interfaces.ZipArchive.h"

#include <memory>

struct TPresetsExporterPBVServices {
  std::shared_ptr<IBrushLibrary> BrushLibrary;
  std::shared_ptr<ICapturedLibrary> CapturedLibrary;
  std::shared_ptr<IStandardResources> Resources;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IPreviewImaging> Imaging;
  std::shared_ptr<IZipArchives> Archives;
  // The two brushes folders, where the categories' images lie.
  QString StandardBrushesFolder;
  QString UserBrushesFolder;
  // The archive comment's parts: the program's name, its "major.minor" and the maker's address.
  QString ProductName;
  QString ShortVersion;
  QString MakerAddress;
};

class TPresetsExporterPBVFormat : public IPresetsExporterFormat {
public:
  explicit TPresetsExporterPBVFormat(TPresetsExporterPBVServices services);

  bool CanExport(TPresetsExporterPreset preset) override;
  bool Export(const QUuid& value, const QString& fileName) override;

private:
  TPresetsExporterPBVServices FServices;
};

// The archive comment: "Created with <name> <major.minor>", CR LF, the address.
QString PBVArchiveComment(const QString& productName, const QString& shortVersion, const QString& address);
// A translated text usable as one element of an entry name: characters not allowed in file
// names become "_", and so does a text of dots only.
QString PBVSafeElement(const QString& text);

void RegisterPresetsExporterPBVFormatTypes();
