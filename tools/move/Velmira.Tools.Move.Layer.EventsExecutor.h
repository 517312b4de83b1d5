#pragma once
// Replays a recorded layer move on the active document through the live work class: a start at
// (0, 0), one step to the recorded offset and the stop, without quick info or snapping.

#include "tools/move/Velmira.Tools.Move.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsItem.h"

class TMoveToolLayerEventsExecutor
    : public TMoveToolEventsExecutor<TMoveToolLayerEventsExecutor, TMoveToolLayerEventsItem> {
public:
  using TMoveToolEventsExecutor::TMoveToolEventsExecutor;

  // On the main thread: false without an active document with data or without the recorded layer.
  bool Replay(const TMoveToolLayerEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TMoveToolLayerEventsExecutor".
void RegisterMoveToolLayerEventsExecutorTypes();
