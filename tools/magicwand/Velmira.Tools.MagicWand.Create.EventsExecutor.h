#pragma once
// Replays a recorded magic wand click on the active document, which records a new history entry
// and event item there; no warning is shown.

#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.h"
#include "tools/selection/Velmira.Tools.Selection.ReplayExecutor.h"

class TMagicWandToolCreateEventsExecutor
    : public TSelectionReplayExecutor<TMagicWandToolCreateEventsExecutor, TMagicWandToolCreateEventsItem,
                                      TMagicWandToolCreate> {
public:
  using TSelectionReplayExecutor::TSelectionReplayExecutor;

  // The whole source is searched, as the click was.
  static void Replay(TMagicWandToolCreate& work, int32_t documentID, const TMagicWandToolCreateEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TMagicWandToolCreateEventsExecutor".
void RegisterMagicWandToolCreateEventsExecutorTypes();
