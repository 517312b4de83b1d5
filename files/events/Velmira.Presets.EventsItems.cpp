/*
 * Ties each preset item class to its key in recordings; an item whose class is not registered is
 * written with the key −1, so this has to run before presets are saved.
 */
#include "files/events/Velmira.Presets.EventsItems.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Velmira.Presets.EventsItem.Captured.h"
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Imagestamp.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"

void RegisterPresetEventsItems() {
  // Papers and captured brushes have the same properties, so their keys alone tell them apart in a
  // file.
  RegisterEventsItem<TPresetsPaperEventsItem>(PresetEventsKey(TPresetEventsID::Paper));
  RegisterEventsItem<TPresetsCapturedEventsItem>(PresetEventsKey(TPresetEventsID::Captured));
  RegisterEventsItem<TPresetsImagestampEventsItem>(PresetEventsKey(TPresetEventsID::Imagestamp));
  RegisterEventsItem<TPresetsGradientEventsItem>(PresetEventsKey(TPresetEventsID::Gradient));
}
