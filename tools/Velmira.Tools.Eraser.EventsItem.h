#pragma once
// The recorded eraser stroke, under the events key of the eraser tool (2015), and its
// recorder, which names no presets.

#include "tools/Velmira.Tools.Painting.EventsItem.h"
#include "tools/Velmira.Tools.Painting.EventsItemHelper.h"

class TEraserToolEventsItem : public TPaintingToolEventsItem {
public:
  using TPaintingToolEventsItem::TPaintingToolEventsItem;
};

using TEraserToolEventsItemHelper = TPaintingToolPlainEventsItemHelper<TEraserToolEventsItem>;

// Registers the eraser stroke item in the events-item table.
void RegisterEraserToolEventsItem();
