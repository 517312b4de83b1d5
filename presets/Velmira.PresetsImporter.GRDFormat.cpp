#include "presets/Velmira.PresetsImporter.GRDFormat.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Library.h"
#include "presets/Velmira.GradientLibrary.GRDUpdater.h"

void RegisterPresetsImporterGRDFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterGRDFormat),
                      QStringLiteral("TPresetsImporterGRDFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        const std::shared_ptr<IUserDataFolder> user =
                            container.HasService<IUserDataFolder>() ? container.Resolve<IUserDataFolder>() : nullptr;
                        std::shared_ptr<IPresetsImporterFormat> format = std::make_shared<TPresetsImporterGRDFormat>(
                            container.Resolve<IGradientLibrary>(), PresetFileFolders(TGradientGRDTraits::FolderName(), user).User);
                        return format;
                      })
      .AsSingleton();
}
