/*
 * Binds the brush tool's events key to its item type.
 */
#include "tools/Velmira.Tools.Brush.EventsItem.h"

#include "files/events/Core.Events.Factory.h"

void RegisterBrushToolEventsItem() { RegisterEventsItem<TBrushToolEventsItem>(ToolEventsKey(TToolEventsID::Brush)); }
