/*
 * Builds the captured-brush library on the shared preset library template, whose code for these
 * traits is generated here. The constructor taking a user data folder only works out the folders
 * and delegates to the one taking them ready-made, so both end in the same base constructor.
 */
#include "presets/Velmira.CapturedLibrary.h"

#include "core/Core.TypesRegistry.h"

template class TPresetFileLibrary<TCapturedCBRTraits>;

TCapturedLibrary::TCapturedLibrary(std::shared_ptr<IStandardResources> resources,
                                   std::shared_ptr<IMessenger> messenger,
                                   std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IUserDataFolder> userDataFolder)
    : TCapturedLibrary(std::move(resources), std::move(messenger), std::move(localization),
                       PresetFileFolders(TCapturedCBRTraits::FolderName(), userDataFolder)) {}

TCapturedLibrary::TCapturedLibrary(std::shared_ptr<IStandardResources> resources,
                                   std::shared_ptr<IMessenger> messenger,
                                   std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
    : TPresetFileLibrary(std::move(resources), std::move(messenger), std::move(localization), std::move(folders)) {}

// As a singleton, the library is shared by everyone who asks for the contract, and so is its
// active brush.
void RegisterCapturedLibraryTypes() { TTypesRegistry::Add<ICapturedLibrary, TCapturedLibrary>().AsSingleton(); }
