#pragma once
// Routes the crop tool's pointer and key events: without a pending crop a press drags its
// rectangle, with one a press edits it and the keys nudge, apply or cancel it.

#include "tools/Velmira.Tools.HandleEdit.EventHandler.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Create.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Edit.h"

using TCropToolEventHandler = THandleEditEventHandlerOf<TCropToolEventHandlerCreate, TCropToolEventHandlerEdit>;
