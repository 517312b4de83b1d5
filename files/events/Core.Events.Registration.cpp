/*
 * Forwards the start-up call to the preset items' own registration.
 */
#include "files/events/Core.Events.Registration.h"

#include "files/events/Velmira.Presets.EventsItems.h"

void RegisterEventsTypes() { RegisterPresetEventsItems(); }
