#pragma once
// A paper carried inside a recording.

#include "files/events/Velmira.Presets.EventsItem.h"

class TPresetsPaperEventsItem : public TPresetsPixelsEventsItem {
public:
  using TPresetsPixelsEventsItem::TPresetsPixelsEventsItem;
};
