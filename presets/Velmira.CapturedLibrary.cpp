#include "presets/Velmira.CapturedLibrary.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.ResourcePaths.h"

template class TPresetFileLibrary<TCapturedCBRTraits>;

namespace {

TPresetFileFolders CapturedFolders(const std::shared_ptr<IUserDataFolder>& userDataFolder) {
  return {QDir(GetStandardPath()).filePath(TCapturedCBRTraits::FolderName()),
          userDataFolder ? QDir(userDataFolder->Path()).filePath(TCapturedCBRTraits::FolderName()) : QString()};
}

} // namespace

TCapturedLibrary::TCapturedLibrary(std::shared_ptr<IStandardResources> resources,
                                   std::shared_ptr<IMessenger> messenger,
                                   std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IUserDataFolder> userDataFolder)
    : TCapturedLibrary(std::move(resources), std::move(messenger), std::move(localization),
                       CapturedFolders(userDataFolder)) {}

TCapturedLibrary::TCapturedLibrary(std::shared_ptr<IStandardResources> resources,
                                   std::shared_ptr<IMessenger> messenger,
                                   std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
    : TPresetFileLibrary(std::move(resources), std::move(messenger), std::move(localization), std::move(folders)) {}

void RegisterCapturedLibraryTypes() { TTypesRegistry::Add<ICapturedLibrary, TCapturedLibrary>().AsSingleton(); }
