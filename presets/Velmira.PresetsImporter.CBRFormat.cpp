#include "presets/Velmira.PresetsImporter.CBRFormat.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Library.h"
#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"

void RegisterPresetsImporterCBRFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterCBRFormat),
                      QStringLiteral("TPresetsImporterCBRFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        const std::shared_ptr<IUserDataFolder> user =
                            container.HasService<IUserDataFolder>() ? container.Resolve<IUserDataFolder>() : nullptr;
                        std::shared_ptr<IPresetsImporterFormat> format = std::make_shared<TPresetsImporterCBRFormat>(
                            container.Resolve<ICapturedLibrary>(), PresetFileFolders(TCapturedCBRTraits::FolderName(), user).User);
                        return format;
                      })
      .AsSingleton();
}
