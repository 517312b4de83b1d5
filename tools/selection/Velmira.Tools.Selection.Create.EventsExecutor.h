#pragma once
// Replays a recorded rectangle or ellipse selection on the active document, which records a new
// history entry and event item there; no warning is shown.

#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.Create.h"
#include "tools/selection/Velmira.Tools.Selection.ReplayExecutor.h"

class TSelectionToolCreateEventsExecutor
    : public TSelectionReplayExecutor<TSelectionToolCreateEventsExecutor, TSelectionToolCreateEventsItem,
                                      TSelectionToolCreate> {
public:
  using TSelectionReplayExecutor::TSelectionReplayExecutor;

  static void Replay(TSelectionToolCreate& work, int32_t documentID, const TSelectionToolCreateEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TSelectionToolCreateEventsExecutor".
void RegisterSelectionToolCreateEventsExecutorTypes();
