/*
 * Sets up the image stamp library, whose work is done by the preset file frame with the image
 * stamp traits. Both constructors only pass their services on, and the registration makes the
 * library a singleton behind its interface.
 */
#include "presets/Velmira.ImagestampLibrary.h"

#include "core/Core.TypesRegistry.h"

template class TPresetFileLibrary<TImagestampIMSTraits>;

TImagestampLibrary::TImagestampLibrary(std::shared_ptr<IStandardResources> resources,
                                       std::shared_ptr<IMessenger> messenger,
                                       std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<IUserDataFolder> userDataFolder)
    : TImagestampLibrary(std::move(resources), std::move(messenger), std::move(localization),
                         PresetFileFolders(TImagestampIMSTraits::FolderName(), userDataFolder)) {}

// The injected constructor delegates to this one after turning userDataFolder into the folder
// list, so both set up the frame the same way.
TImagestampLibrary::TImagestampLibrary(std::shared_ptr<IStandardResources> resources,
                                       std::shared_ptr<IMessenger> messenger,
                                       std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
    : TPresetFileLibrary(std::move(resources), std::move(messenger), std::move(localization), std::move(folders)) {}

void RegisterImagestampLibraryTypes() {
  TTypesRegistry::Add<IImagestampLibrary, TImagestampLibrary>().AsSingleton();
}
