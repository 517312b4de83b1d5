#include "presets/Velmira.PresetsImporter.VSHFormat.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Library.h"
#include "presets/Velmira.CustomShapeLibrary.VSHUpdater.h"

void RegisterPresetsImporterVSHFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterVSHFormat),
                      QStringLiteral("TPresetsImporterVSHFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        const std::shared_ptr<IUserDataFolder> user =
                            container.HasService<IUserDataFolder>() ? container.Resolve<IUserDataFolder>() : nullptr;
                        std::shared_ptr<IPresetsImporterFormat> format = std::make_shared<TPresetsImporterVSHFormat>(
                            container.Resolve<ICustomShapeLibrary>(), PresetFileFolders(TCustomShapeVSHTraits::FolderName(), user).User);
                        return format;
                      })
      .AsSingleton();
}
