#pragma once
// The custom shapes: vector figure groups kept in VSH files, from the installation's "Custom
// Shapes" folder and the user's. They enter the library only as files (AddItems); AddItem
// gives the empty id. One of them is active; the shape tool draws it. Every item's figures are
// read once, when its file is loaded.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.CustomShapeLibrary.Item.h"
#include "presets/Velmira.PresetFile.Library.h"

class TCustomShapeLibrary : public TPresetFileLibrary<TCustomShapeVSHTraits> {
public:
  using Inject = TInject<IStandardResources, IMessenger, ILocalization, IUserDataFolder>;
  // The installation's folder below the Standard folder, the user's below userDataFolder.
  TCustomShapeLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                      std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserDataFolder> userDataFolder);
  TCustomShapeLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                      std::shared_ptr<ILocalization> localization, TPresetFileFolders folders);
};

// Registers TCustomShapeLibrary as the one ICustomShapeLibrary.
void RegisterCustomShapeLibraryTypes();
