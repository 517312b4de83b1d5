#pragma once
// Replays a recorded paint bucket fill on the active document with the recorded layer index, which records a new
// history entry and event item there; the fill's answer is not shown.

#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"
#include "tools/Velmira.Tools.PaintBucket.Fill.h"
#include "tools/Velmira.Tools.Gradient.EventsReplay.h"

class TPaintBucketToolEventsExecutor
    : public TFillReplayExecutor<TPaintBucketToolEventsExecutor, TPaintBucketToolEventsItem, TPaintBucketToolFill> {
public:
  using TFillReplayExecutor::TFillReplayExecutor;

  static void Replay(TPaintBucketToolFill& fill, int32_t documentID, const TPaintBucketToolEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TPaintBucketToolEventsExecutor".
void RegisterPaintBucketToolEventsExecutorTypes();
