#pragma once
// The move of a layer or group with the move tool: its history entry "Move layer" holds the
// active layer, every layer's properties and the selection's place, so that one undo puts
// the layers, the outline and the active layer back; the stop records the layer's index and
// the offset applied as item 2000.

#include "tools/move/Velmira.Tools.Move.Layer.Base.h"

class TMoveToolMoveLayer : public TMoveToolMoveLayerBase {
public:
  using TMoveToolMoveLayerBase::TMoveToolMoveLayerBase;

protected:
  void AddHistoryEntry(TDocumentData& data) override;
  void AddEventsItem(TDocumentData& data, TPoint offset) override;
};
