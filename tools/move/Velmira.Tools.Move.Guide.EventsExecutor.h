#pragma once
// Replays a recorded guide drag on the active document through the live work class: a start at
// (0, 0), one step to the recorded offset and the stop, without quick info or snapping.

#include "tools/move/Velmira.Tools.Move.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsItem.h"

class TMoveToolGuideEventsExecutor
    : public TMoveToolEventsExecutor<TMoveToolGuideEventsExecutor, TMoveToolGuideEventsItem> {
public:
  using TMoveToolEventsExecutor::TMoveToolEventsExecutor;

  // On the main thread: false without an active document with data or without a guide at the recorded index.
  bool Replay(const TMoveToolGuideEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TMoveToolGuideEventsExecutor".
void RegisterMoveToolGuideEventsExecutorTypes();
