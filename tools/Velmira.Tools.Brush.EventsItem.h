#pragma once
// The recorded brush stroke, under the events key of the brush tool (2014).

#include "tools/Velmira.Tools.Painting.EventsItem.h"

class TBrushToolEventsItem : public TPaintingToolEventsItem {
public:
  using TPaintingToolEventsItem::TPaintingToolEventsItem;
};

// Registers the brush stroke item in the events-item table.
void RegisterBrushToolEventsItem();
