/*
 * Binds the eraser's stroke item type to its events key.
 */
#include "tools/Velmira.Tools.Eraser.EventsItem.h"

#include "files/events/Core.Events.Factory.h"

void RegisterEraserToolEventsItem() { RegisterEventsItem<TEraserToolEventsItem>(ToolEventsKey(TToolEventsID::Eraser)); }
