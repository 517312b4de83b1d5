#pragma once
// The base of recorded command parameters: a parameter that is at the same time the events item
// appended to the document's event list, so that playback runs the command with it again.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "files/events/Core.Events.Item.h"

class TCommandEventsItem : public TEventsItem, public TCommandParameter {};
