/*
 * Carries one layer move through the events system as an index and a packed offset. The
 * constructor and MoveOffset convert through TEventsPoint in opposite directions and must change
 * together.
 */
#include "tools/move/Velmira.Tools.Move.Layer.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TMoveToolLayerEventsItem::TMoveToolLayerEventsItem(int32_t layerIndex, TPoint moveOffset)
    : FLayerIndex(layerIndex), FMoveOffset(TEventsPoint::Create(moveOffset)) {}

void TMoveToolLayerEventsItem::SetDefaults() { *this = TMoveToolLayerEventsItem(-1, TPoint{}); }

const TEventsPropertyList& TMoveToolLayerEventsItem::Properties() const {
  using I = TMoveToolLayerEventsItem;
  // One list serves every instance, because it describes the members by pointer and holds no
  // values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<I>().Integer("LayerIndex", &I::FLayerIndex).DynArray("MoveOffset", &I::FMoveOffset);
  return properties;
}

TPoint TMoveToolLayerEventsItem::MoveOffset() const { return TEventsPoint::ToPoint(FMoveOffset); }

void RegisterMoveToolLayerEventsItem() {
  RegisterEventsItem<TMoveToolLayerEventsItem>(ToolEventsKey(TToolEventsID::MoveLayer));
}
