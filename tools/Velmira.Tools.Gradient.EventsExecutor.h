#pragma once
// Replays a recorded gradient on the active document with the recorded layer index and line, which records a new
// history entry and event item there; the fill's answer is not shown.

#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.Gradient.Fill.h"
#include "tools/Velmira.Tools.Gradient.EventsReplay.h"

class TGradientToolEventsExecutor
    : public TFillReplayExecutor<TGradientToolEventsExecutor, TGradientToolEventsItem, TGradientToolFill> {
public:
  using TFillReplayExecutor::TFillReplayExecutor;

  static void Replay(TGradientToolFill& fill, int32_t documentID, const TGradientToolEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TGradientToolEventsExecutor".
void RegisterGradientToolEventsExecutorTypes();
