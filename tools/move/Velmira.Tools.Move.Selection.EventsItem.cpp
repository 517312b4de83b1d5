/*
 * Holds a recorded selection move as an index and two byte arrays, and describes these fields to
 * the events format. The constructor packs the offset and the colour with the same helper types
 * that the getters use to unpack them, so both directions have to change together.
 */
#include "tools/move/Velmira.Tools.Move.Selection.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TMoveToolSelectionEventsItem::TMoveToolSelectionEventsItem(int32_t layerIndex, TPoint moveOffset,
                                                           TColorRGB8 clearColor)
    : FLayerIndex(layerIndex), FMoveOffset(TEventsPoint::Create(moveOffset)),
      FClearColor(TEventsColorRGB8::Create(clearColor)) {}

// Goes through the packing constructor, so the arrays hold an encoded offset and colour; a
// default-constructed item leaves them empty.
void TMoveToolSelectionEventsItem::SetDefaults() {
  *this = TMoveToolSelectionEventsItem(-1, TPoint{}, TColorRGB8{0, 0, 0});
}

const TEventsPropertyList& TMoveToolSelectionEventsItem::Properties() const {
  using I = TMoveToolSelectionEventsItem;
  // Built on the first call and shared by all items, which works because it refers to members and
  // not to one item's values.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .Integer("LayerIndex", &I::FLayerIndex)
                                                    .DynArray("MoveOffset", &I::FMoveOffset)
                                                    .DynArray("ClearColor", &I::FClearColor);
  return properties;
}

TPoint TMoveToolSelectionEventsItem::MoveOffset() const { return TEventsPoint::ToPoint(FMoveOffset); }

TColorRGB8 TMoveToolSelectionEventsItem::ClearColor() const { return TEventsColorRGB8::ToColorRGB8(FClearColor); }

void RegisterMoveToolSelectionEventsItem() {
  RegisterEventsItem<TMoveToolSelectionEventsItem>(ToolEventsKey(TToolEventsID::MoveSelection));
}
