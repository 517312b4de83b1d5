#pragma once
// The image stamps: RGBA8 strips cut into segments, kept in IMS files, from the installation's
// "Imagestamps" folder and the user's, the user's own in "Custom Imagestamp.ims". One of them
// is active, and its strip is what the image stamp brush type paints with.

#include "core/Core.Container.h"
#include "presets/Velmira.ImagestampLibrary.Item.h"
#include "presets/Velmira.PresetFile.Library.h"

extern template class TPresetFileLibrary<TImagestampIMSTraits>;

class TImagestampLibrary : public TPresetFileLibrary<TImagestampIMSTraits> {
public:
  using Inject = TInject<IStandardResources, IMessenger, ILocalization, IUserDataFolder>;
  // The installation's folder below the Standard folder, the user's below userDataFolder.
  TImagestampLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserDataFolder> userDataFolder);
  TImagestampLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<ILocalization> localization, TPresetFileFolders folders);
};

// Registers TImagestampLibrary as the one IImagestampLibrary.
void RegisterImagestampLibraryTypes();
