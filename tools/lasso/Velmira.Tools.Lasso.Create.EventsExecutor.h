#pragma once
// Replays a recorded lasso on the active document, which records a new history entry and event
// item there; no warning is shown.

#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.h"
#include "tools/selection/Velmira.Tools.Selection.ReplayExecutor.h"

class TLassoToolCreateEventsExecutor
    : public TSelectionReplayExecutor<TLassoToolCreateEventsExecutor, TLassoToolCreateEventsItem, TLassoToolCreate> {
public:
  using TSelectionReplayExecutor::TSelectionReplayExecutor;

  // The outline's bounds are those of its points, not clipped to the document.
  static void Replay(TLassoToolCreate& work, int32_t documentID, const TLassoToolCreateEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TLassoToolCreateEventsExecutor".
void RegisterLassoToolCreateEventsExecutorTypes();
