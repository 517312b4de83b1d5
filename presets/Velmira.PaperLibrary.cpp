/*
 * Adds papers with their four adjustments and reads or changes those of listed items. Adding goes
 * through the base's AddEntry, which writes the user file. Adjusting changes the active item, not
 * its file, then renews the active data and sends the message.
 */
#include "presets/Velmira.PaperLibrary.h"

#include "core/Core.TypesRegistry.h"

#include <algorithm>

template class TPresetFileLibrary<TPaperPA2Traits>;

TPaperLibrary::TPaperLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IUserDataFolder> userDataFolder)
    : TPaperLibrary(std::move(resources), std::move(messenger), std::move(localization),
                    PresetFileFolders(TPaperPA2Traits::FolderName(), userDataFolder)) {}

TPaperLibrary::TPaperLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
    : TPresetFileLibrary(std::move(resources), std::move(messenger), std::move(localization), std::move(folders)) {}

QUuid TPaperLibrary::AddItem(const QUuid& id, const QString& name, const TPaintCoreBuffer& data, float scale,
                             int16_t contrast, int16_t brightness, bool invert) {
  // Gives the empty id when the id is null or already held, the name cannot be stored or the
  // pixels do not fit.
  return AddEntry(id, name, TPaperInsert(data, TPaperItemValues{scale, contrast, brightness, invert}));
}

bool TPaperLibrary::GetItemValues(const QUuid& id, TPaperItemValues& values) {
  const auto paper = std::dynamic_pointer_cast<TPaperItem>(GetItem(id));
  // An id the library does not hold ends here, with values left untouched.
  if (!paper)
    return false;
  values = paper->Values();
  return true;
}

void TPaperLibrary::AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) {
  const QUuid active = GetActiveItem();
  const auto paper = std::dynamic_pointer_cast<IPaperItemAccess>(GetItem(active));
  if (!paper)
    return;
  // All four, always: each setter reports its own change.
  bool changed = paper->SetScale(scale);
  // The setter stands left of || so that it runs even after an earlier change. Clamping turns
  // 40000 into 32767, where the bare cast would give -25536.
  changed = paper->SetContrast(int16_t(std::clamp(contrast, -32768, 32767))) || changed;
  changed = paper->SetBrightness(int16_t(std::clamp(brightness, -32768, 32767))) || changed;
  changed = paper->SetInvert(invert) || changed;
  if (!changed)
    return;
  // Comes before the message, so that its receivers find the active data already adjusted.
  UpdateActiveData();
  SendItemChanged(active, TPresetItemChangedContent::Data);
}

void RegisterPaperLibraryTypes() { TTypesRegistry::Add<IPaperLibrary, TPaperLibrary>().AsSingleton(); }
