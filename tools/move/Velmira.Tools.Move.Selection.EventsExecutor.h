#pragma once
// Replays a recorded move of selected pixels on the active document through the live work
// class: a start at (0, 0) that lifts the selected pixels of the recorded layer and clears
// their area with the recorded colour, one step to the recorded offset and the stop, which
// merges them back; without quick info and never snapping, since the recorded offset is the
// one applied.

#include "tools/move/Velmira.Tools.Move.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsItem.h"

class TMoveToolSelectionEventsExecutor
    : public TMoveToolEventsExecutor<TMoveToolSelectionEventsExecutor, TMoveToolSelectionEventsItem> {
public:
  using TMoveToolEventsExecutor::TMoveToolEventsExecutor;

  // On the main thread: false without an active document with data or without the recorded
  // layer; true otherwise, also when the start found nothing to lift.
  bool Replay(const TMoveToolSelectionEventsItem& item);
};

// Registers the executor for IEventsExecutor under "TMoveToolSelectionEventsExecutor".
void RegisterMoveToolSelectionEventsExecutorTypes();
