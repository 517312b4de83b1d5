#pragma once
// Routes the magic wand tool's pointer and key events: a press inside the selection in Normal
// mode moves its outline, any other press is a click of the wand; the nudge keys move the
// outline. The outline moves are the selection tool's.

#include "tools/magicwand/Velmira.Tools.MagicWand.EventHandler.Create.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.h"

#include <memory>

using TMagicWandToolEventHandlerMode = TSelectionToolEventHandlerMode;
using TMagicWandToolEventHandlerMove = TSelectionToolEventHandlerMove;

class TMagicWandToolEventHandler : public TSelectionToolsEventHandler {
public:
  explicit TMagicWandToolEventHandler(TMagicWandToolBase& magicWandTool)
      : TSelectionToolsEventHandler(magicWandTool, std::make_unique<TMagicWandToolEventHandlerCreate>(magicWandTool)) {}

  TMagicWandToolEventHandlerCreate& Create() {
    return static_cast<TMagicWandToolEventHandlerCreate&>(CreateHandler());
  }
};
