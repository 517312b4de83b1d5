#include "presets/Velmira.PresetsImporter.PAPFormat.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Library.h"
#include "presets/Velmira.PaperLibrary.PAPUpdater.h"

void RegisterPresetsImporterPAPFormatTypes() {
  TTypesRegistry::Add(typeid(IPresetsImporterFormat), typeid(TPresetsImporterPAPFormat),
                      QStringLiteral("TPresetsImporterPAPFormat"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        const std::shared_ptr<IUserDataFolder> user =
                            container.HasService<IUserDataFolder>() ? container.Resolve<IUserDataFolder>() : nullptr;
                        std::shared_ptr<IPresetsImporterFormat> format = std::make_shared<TPresetsImporterPAPFormat>(
                            container.Resolve<IPaperLibrary>(), PresetFileFolders(TPaperPA2Traits::FolderName(), user).User);
                        return format;
                      })
      .AsSingleton();
}
