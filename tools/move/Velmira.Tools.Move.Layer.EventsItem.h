#pragma once
// A recorded move of a layer or group: the index of the layer (or group) and the offset
// applied, in document pixels after snapping. Key 2000.

#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

#include <cstdint>

class TMoveToolLayerEventsItem : public TEventsItem {
public:
  TMoveToolLayerEventsItem() = default;
  TMoveToolLayerEventsItem(int32_t LayerIndex, TPoint moveOffset);

  // LayerIndex -1, offset (0, 0).
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex() const { return FLayerIndex; }
  TPoint MoveOffset() const;

private:
  int32_t FLayerIndex = -1;
  QByteArray FMoveOffset;
};

// Registers the item under 2000 + MoveLayer.
void RegisterMoveToolLayerEventsItem();
