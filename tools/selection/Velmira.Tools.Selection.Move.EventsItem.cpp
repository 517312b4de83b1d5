/*
 * Keeps the offset in the byte form of TEventsPoint, which the property list exposes as
 * "MoveOffset", and converts it back to a point on request.
 */
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TSelectionToolMoveEventsItem::TSelectionToolMoveEventsItem(TPoint moveOffset)
    : FMoveOffset(TEventsPoint::Create(moveOffset)) {}

// Assigns a whole new item, so the array then holds an encoded (0, 0), whereas a
// default-constructed item starts with an empty array.
void TSelectionToolMoveEventsItem::SetDefaults() { *this = TSelectionToolMoveEventsItem(TPoint{}); }

const TEventsPropertyList& TSelectionToolMoveEventsItem::Properties() const {
  using I = TSelectionToolMoveEventsItem;
  // Built once and shared by all items, as it holds a pointer to the member and no item's value.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>().DynArray("MoveOffset", &I::FMoveOffset);
  return properties;
}

TPoint TSelectionToolMoveEventsItem::MoveOffset() const { return TEventsPoint::ToPoint(FMoveOffset); }

void RegisterSelectionToolMoveEventsItem() {
  RegisterEventsItem<TSelectionToolMoveEventsItem>(ToolEventsKey(TToolEventsID::SelectionMove));
}
