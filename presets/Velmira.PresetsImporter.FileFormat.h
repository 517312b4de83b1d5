#pragma once
// The import of one whole library file of a preset kind: the file is copied into the kind's
// user folder under a temporary name, brought to the current version there, renamed into
// place without replacing anything, and handed to the kind's library, which fits its names and
// ids. A copy that yields no items is removed again.

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.PresetsImporter.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Library.h"
#include "presets/Velmira.PresetFile.Reader.h"
#include "presets/Velmira.PresetFile.Updater.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>
#include <optional>

// Copies source to a new temporary file in folder (made when missing) and answers its name;
// raises EVelmiraError with the system's message when the copy cannot be made.
QString CopyToTemporaryImportFile(const QString& source, const QString& folder);
// Renames the temporary file to target or, when target is taken or force is set, the first
// free "name_N" beside it; answers the final name. Raises EVelmiraError, removing the
// temporary file, when no name is free or the rename fails.
QString RenameImportFileIntoPlace(const QString& temporary, const QString& target, bool force);

// TKind names the file kind (TFile: the preset file traits), the extension it claims, the
// versions it accepts and where the names go in the result.
template <class TKind>
class TPresetsImporterFileFormat : public IPresetsImporterFormat {
public:
  using TFile = typename TKind::TFile;
  using TLibrary = typename TFile::TLibraryContract;

  // userFolder is the kind's folder in the user's data folder.
  TPresetsImporterFileFormat(std::shared_ptr<TLibrary> library, QString userFolder)
      : FLibrary(std::move(library)), FUserFolder(std::move(userFolder)) {}

  bool CanImport(const QString& fileExt) override {
    return fileExt.compare(QLatin1String(TKind::Extension), Qt::CaseInsensitive) == 0;
  }

  TPresetsImporterResult Import(const QString& fileName) override {
    TPresetsImporterResult result;
    if (FUserFolder.isEmpty() || !QFileInfo(fileName).isFile() || !IsAccepted(fileName))
      return result;
    const QString name = QFileInfo(fileName).fileName();
    const QString temporary = CopyToTemporaryImportFile(fileName, FUserFolder);
    QString copy;
    try {
      TPresetFileUpdater<TFile>::Migrate(temporary);
      copy = RenameImportFileIntoPlace(temporary, QDir(FUserFolder).filePath(name), IsCustomFileName(name));
    } catch (...) {
      QFile::remove(temporary);
      throw;
    }
    const std::vector<QUuid> ids = FLibrary->AddItems(copy);
    if (ids.empty()) {
      QFile::remove(copy);
      return result;
    }
    for (const QUuid& id : ids) {
      QString itemName;
      if (FLibrary->GetItemName(id, itemName))
        (result.*TKind::Add)(itemName);
    }
    return result;
  }

private:
  static bool IsAccepted(const QString& fileName) {
    for (uint8_t version : TKind::Versions)
      if (TPresetFileReader<TFile>::IsValid(fileName, {version}))
        return true;
    return false;
  }

  static bool IsCustomFileName(const QString& name) {
    if constexpr (requires { TFile::UserFileName(); })
      return name.compare(TFile::UserFileName(), Qt::CaseInsensitive) == 0;
    else
      return false;
  }

  std::shared_ptr<TLibrary> FLibrary;
  QString FUserFolder;
};

// Registers TFormat for IPresetsImporterFormat under name, over its kind's library and the
// kind's folder in the user's data folder.
template <class TFormat>
void RegisterPresetsImporterFileFormat(const QString& name) {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TFormat), name,
                      [](TContainer& container) -> std::shared_ptr<void> {
                        const std::shared_ptr<IUserDataFolder> user =
                            container.HasService<IUserDataFolder>() ? container.Resolve<IUserDataFolder>() : nullptr;
                        std::shared_ptr<IPresetsImporterFormat> format = std::make_shared<TFormat>(
                            container.Resolve<typename TFormat::TLibrary>(),
                            PresetFileFolders(TFormat::TFile::FolderName(), user).User);
                        return format;
                      })
      .AsSingleton();
}
