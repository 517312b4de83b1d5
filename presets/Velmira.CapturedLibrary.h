#pragma once
// The captured brushes: grey brush tips kept in CBR files, from the installation's "Captured"
// folder and the user's, the user's own in "Custom Captured.cbr". One of them is active, and
// its pixels are what the captured brush type paints with.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.CapturedLibrary.Item.h"
#include "presets/Velmira.PresetFile.Library.h"

extern template class TPresetFileLibrary<TCapturedCBRTraits>;

class TCapturedLibrary : public TPresetFileLibrary<TCapturedCBRTraits> {
public:
  using Inject = TInject<IStandardResources, IMessenger, ILocalization, IUserDataFolder>;
  // The installation's folder below the Standard folder, the user's below userDataFolder.
  TCapturedLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                   std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserDataFolder> userDataFolder);
  TCapturedLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                   std::shared_ptr<ILocalization> localization, TPresetFileFolders folders);
};

// Registers TCapturedLibrary as the one ICapturedLibrary.
void RegisterCapturedLibraryTypes();
