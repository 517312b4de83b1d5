/*
 * Builds the custom shape library on the shared preset file library and registers it with the type
 * registry. The constructor given a user data folder works out the folders and delegates to the
 * one that takes them ready made, which alone initialises the base.
 */
#include "presets/Velmira.CustomShapeLibrary.h"

#include "core/Core.TypesRegistry.h"

TCustomShapeLibrary::TCustomShapeLibrary(std::shared_ptr<IStandardResources> resources,
                                         std::shared_ptr<IMessenger> messenger,
                                         std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IUserDataFolder> userDataFolder)
    : TCustomShapeLibrary(std::move(resources), std::move(messenger), std::move(localization),
                          PresetFileFolders(TCustomShapeVSHTraits::FolderName(), userDataFolder)) {}

TCustomShapeLibrary::TCustomShapeLibrary(std::shared_ptr<IStandardResources> resources,
                                         std::shared_ptr<IMessenger> messenger,
                                         std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
    : TPresetFileLibrary(std::move(resources), std::move(messenger), std::move(localization), std::move(folders)) {}

// As a singleton, all users share one library and so one active shape.
void RegisterCustomShapeLibraryTypes() {
  TTypesRegistry::Add<ICustomShapeLibrary, TCustomShapeLibrary>().AsSingleton();
}
