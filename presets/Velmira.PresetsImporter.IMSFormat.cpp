#include "presets/Velmira.PresetsImporter.IMSFormat.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Library.h"
#include "presets/Velmira.ImagestampLibrary.IMSUpdater.h"

void RegisterPresetsImporterIMSFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterIMSFormat),
                      QStringLiteral("TPresetsImporterIMSFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        const std::shared_ptr<IUserDataFolder> user =
                            container.HasService<IUserDataFolder>() ? container.Resolve<IUserDataFolder>() : nullptr;
                        std::shared_ptr<IPresetsImporterFormat> format = std::make_shared<TPresetsImporterIMSFormat>(
                            container.Resolve<IImagestampLibrary>(), PresetFileFolders(TImagestampIMSTraits::FolderName(), user).User);
                        return format;
                      })
      .AsSingleton();
}
