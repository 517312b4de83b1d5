#pragma once
// Routes the gradient tool's pointer and key events: while nothing is edited a press drags a
// new line, during an edit a press drags a handle and Enter or Escape ends the edit.

#include "tools/Velmira.Tools.Gradient.EventHandler.Create.h"
#include "tools/Velmira.Tools.Gradient.EventHandler.Edit.h"
#include "tools/Velmira.Tools.HandleEdit.EventHandler.h"

using TGradientToolEventHandler =
    THandleEditEventHandlerOf<TGradientToolEventHandlerCreate, TGradientToolEventHandlerEdit>;
