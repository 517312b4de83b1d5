/*
 * Brings presets carried by a recording into the local libraries. CanExecute admits any descendant
 * of TPresetEventsItem, and Execute then chooses the library from the item's exact class. Its
 * result is true when the preset is present afterwards, whether it was found or added.
 */
#include "files/recording/Velmira.Presets.EventsExecutor.h"

#include "core/Core.Logging.h"
#include "core/base/Core.TypeName.h"
#include "files/events/Velmira.Presets.EventsItem.Captured.h"
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Imagestamp.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"

TPresetEventsExecutor::TPresetEventsExecutor(std::shared_ptr<IRecordingPresets> presets) : FPresets(std::move(presets)) {}

bool TPresetEventsExecutor::CanExecute(TEventsItem& item) { return dynamic_cast<TPresetEventsItem*>(&item) != nullptr; }

bool TPresetEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const QString className = TypeName(typeid(*item));
  TLog<TPresetEventsExecutor>::Info("Executing events item %s", className);
  const std::type_info& type = typeid(*item);
  // Comparing typeid matches the exact class only: a class derived from one of these four passes
  // CanExecute but ends in the warning below.
  IRecordingPresetLibrary* library = type == typeid(TPresetsPaperEventsItem)        ? &FPresets->Paper()
                            : type == typeid(TPresetsCapturedEventsItem)   ? &FPresets->Captured()
                            : type == typeid(TPresetsImagestampEventsItem) ? &FPresets->Imagestamp()
                            : type == typeid(TPresetsGradientEventsItem)   ? &FPresets->Gradient()
                                                                           : nullptr;
  if (!library) {
    TLog<TPresetEventsExecutor>::Warning("Unknown events item %s", className);
    return false;
  }
  const auto& preset = static_cast<const TPresetEventsItem&>(*item);
  // A preset already in the library wins and is not overwritten. This comes before the data is
  // examined, so an item with unusable data still succeeds when its ID is known.
  if (library->GetItem(preset.ID()))
    return true;
  const QString problem = preset.Problem();
  if (!problem.isEmpty()) {
    TLog<TPresetEventsExecutor>::Warning("Rejected events item %s: %s", className, problem);
    return false;
  }
  library->AddItem(preset.ID(), preset.Name(), preset.ToPresetData());
  return true;
}
