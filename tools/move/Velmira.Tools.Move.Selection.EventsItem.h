#pragma once
// A recorded move of selected pixels: the index of the layer they were lifted from, the offset
// applied, in document pixels, and the colour the source area was cleared with. Key 2002.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

#include <cstdint>

class TMoveToolSelectionEventsItem : public TEventsItem {
public:
  TMoveToolSelectionEventsItem() = default;
  TMoveToolSelectionEventsItem(int32_t layerIndex, TPoint moveOffset, TColorRGB8 clearColor);

  // Layer -1, offset (0, 0), black.
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex() const { return FLayerIndex; }
  TPoint MoveOffset() const;
  TColorRGB8 ClearColor() const;

private:
  int32_t FLayerIndex = -1;
  QByteArray FMoveOffset;
  QByteArray FClearColor;
};

// Registers the item under 2000 + MoveSelection.
void RegisterMoveToolSelectionEventsItem();
