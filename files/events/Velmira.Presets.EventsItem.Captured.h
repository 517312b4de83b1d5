#pragma once
// A captured brush carried inside a recording.

#include "files/events/Velmira.Presets.EventsItem.h"

class TPresetsCapturedEventsItem : public TPresetsPixelsEventsItem {
public:
  using TPresetsPixelsEventsItem::TPresetsPixelsEventsItem;
};
