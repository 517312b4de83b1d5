#pragma once
// Preset packages (".pbv"): ZIP archives of brush category folders with their variant files,
// the variants' captured-brush images beside them and the categories' images at the root.
// Entries are extracted only into the user's brushes folder, one folder deep at most; what
// does not become a variant is removed again.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetsImporter.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "core/contracts/Velmira.Interfaces.ZipArchive.h"

#include <memory>

struct TPresetsImporterPBVServices {
  std::shared_ptr<IBrushLibrary> BrushLibrary;
  std::shared_ptr<ICapturedLibrary> CapturedLibrary;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IPreviewImaging> Imaging;
  std::shared_ptr<IZipArchives> Archives;
  // The user's brushes folder, and the program's "major.minor" for rewritten variant files.
  QString UserBrushesFolder;
  QString ShortVersion;
};

class TPresetsImporterPBVFormat : public IPresetsImporterFormat {
public:
  explicit TPresetsImporterPBVFormat(TPresetsImporterPBVServices services);

  bool CanImport(const QString& fileExt) override;
  TPresetsImporterResult Import(const QString& fileName) override;

private:
  TPresetsImporterPBVServices FServices;
};

// fileName's base name made valid as a file name, its extension then set to extension (the
// point included): whatever follows a point in the base name is replaced. Empty when no base
// name is left.
QString PBVExpandFileName(const QString& fileName, const QString& extension);

void RegisterPresetsImporterPBVFormatTypes();
