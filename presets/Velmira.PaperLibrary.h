#pragma once
// The papers: grey grain textures kept in PA2 files (".pap"), from the installation's "Papers"
// folder and the user's, the user's own in "Custom Paper.pap". One of them is active; its
// pixels, with its adjustments applied, are what painting lays under the strokes.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PresetFile.Library.h"

extern template class TPresetFileLibrary<TPaperPA2Traits>;

class TPaperLibrary : public TPresetFileLibrary<TPaperPA2Traits> {
public:
  using Inject = TInject<IStandardResources, IMessenger, ILocalization, IUserDataFolder>;
  // The installation's folder below the Standard folder, the user's below userDataFolder.
  TPaperLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserDataFolder> userDataFolder);
  TPaperLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<ILocalization> localization, TPresetFileFolders folders);

  using TPresetFileLibrary::AddItem;
  // Adds a paper whose entry keeps the four values.
  QUuid AddItem(const QUuid& id, const QString& name, const TPaintCoreBuffer& data, float scale, int16_t contrast,
                int16_t brightness, bool invert);
  bool GetItemValues(const QUuid& id, TPaperItemValues& values) override;
  // Sets all four values on the active paper (contrast and brightness held to 16 bits); when
  // any changed, the active data is the paper adjusted anew and TPaperItemChangedMessage with
  // Data goes out. The file keeps its values.
  void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) override;
};

// Registers TPaperLibrary as the one IPaperLibrary.
void RegisterPaperLibraryTypes();
